// Edition 3.5's quoted form of the replay and processor-choice files, byte for byte, and its
// reading of quoted and bare records alike.
#include <gtest/gtest.h>

#include "platform/tests/temp_dir_fixture.h"
#include "shared/small_files.h"

namespace shared {
namespace {

using QuotedFiles = vpc::testing::InTemporaryDirectory;
using vpc::testing::error_of;

TEST_F(QuotedFiles, WrittenAsQuotedTexts) {
  write_replay_texts("0", "0");
  EXPECT_EQ(file_bytes("rese.tmp"), "\"0\",\"0\"\r\n");
  write_replay_texts(" 1", " 0");
  EXPECT_EQ(file_bytes("rese.tmp"), "\" 1\",\" 0\"\r\n");
  write_replay_texts(" 1", " 1");
  EXPECT_EQ(file_bytes("rese.tmp"), "\" 1\",\" 1\"\r\n");
  write_processor_text(" 0");
  EXPECT_EQ(file_bytes("proce.tip"), "\" 0\"\r\n");
  write_processor_text(" 1");
  EXPECT_EQ(file_bytes("proce.tip"), "\" 1\"\r\n");
}

TEST_F(QuotedFiles, ReadAsTextItemsWhateverTheirForm) {
  struct Case {
    const char* bytes;
    int16_t RESE, BEP2;
  };
  const Case cases[] = {{"\" 1\",\" 1\"\r\n", 1, 1},
                        {"\"0\",\"0\"\r\n", 0, 0},
                        {"1,0\r\n", 1, 0},
                        {"0,0\r\n", 0, 0},
                        {"\"si\",\"2.6\"\r\n", 0, 3}};
  for (const Case& c : cases) {
    put_file("rese.tmp", c.bytes);
    const ReplayTexts texts = read_replay_texts();
    EXPECT_EQ(text_value(texts.RESE_s), c.RESE) << c.bytes;
    EXPECT_EQ(text_value(texts.BEP2_s), c.BEP2) << c.bytes;
  }
  for (const char* bytes : {"1\r\n", "\" 1\"\r\n"}) {
    put_file("proce.tip", bytes);
    EXPECT_EQ(text_value(read_processor_text()), 1) << bytes;
  }
  // Edition 7.2's integer read of the quoted form gives a slow machine.
  put_file("proce.tip", "\" 1\"\r\n");
  EXPECT_EQ(read_processor_choice(), 0);
  std::filesystem::remove("proce.tip");
  EXPECT_EQ(error_of([] { read_processor_text(); }), vpc::msg::kFileNotFound);
}

}  // namespace
}  // namespace shared
