// Damaged and oversized files: each reader takes only what its format needs, and a run-time
// error tells on standard error which file it met.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "machine_test_support.h"
#include "platform/machine/machine.h"
#include "platform/pc.h"
#include "platform/screen/rasterfont.h"
#include "platform/tests/temp_dir_fixture.h"

namespace vpc {
namespace {

using testing::error_of;
using BadFiles = testing::InTemporaryDirectory;

// A sparse file of `size` bytes that starts with `start`.
void sparse_file(const std::string& name, const std::string& start, std::uintmax_t size) {
  testing::write_file(name, start);
  std::filesystem::resize_file(name, size);
}

constexpr std::uintmax_t kSixGigabytes = 6ULL << 30;

TEST_F(BadFiles, APictureFileIsReadByItsHeaderAndItsLength) {
  std::vector<uint16_t> buffer(4, 0xAAAA);
  sparse_file("big.grf", "", kSixGigabytes);  // no mark
  EXPECT_EQ(error_of([&] { bload("big.grf", buffer); }), msg::kBadFileMode);
  sparse_file("long.grh", std::string("\xFD\0\0\0\0\x03\0\x01\x02\x03", 10), kSixGigabytes);
  bload("long.grh", buffer);
  EXPECT_EQ(buffer, (std::vector<uint16_t>{0x0201, 0xAA03, 0xAAAA, 0xAAAA}));
}

TEST_F(BadFiles, AFontFileBeyondOneMegabyteIsNotRead) {
  sparse_file("helve.fon", "MZ", (1 << 20) + 1);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(register_fonts("helve.fon"), 0);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("helve.fon"), std::string::npos);
  unregister_fonts();
}

// The screen shows the standard message alone; standard error adds the file's name.
TEST(RunTimeErrors, StandardErrorNamesTheFile) {
  testing::ScratchDirectory dir;
  testing::EnvironmentSetting video("VPC_VIDEO", "headless");
  testing::EnvironmentSetting audio("VPC_AUDIO", "none");
  testing::write_file("brpres.grf", "not a picture");
  struct Case {
    std::function<void()> body;
    const char* told;
  };
  const Case cases[] = {
      {[] {
         std::vector<uint16_t> buffer(8);
         bload("BRPRES.GRF", buffer);
       },
       "test: Bad file mode: BRPRES.GRF\n"},
      {[] { TextInput file("proce.tip"); }, "test: File not found: proce.tip\n"},
      {[] {
         TextInput file("brpres.grf");
         file.read_string();
         file.read_int();
       },
       "test: Input past end of file: brpres.grf\n"},
      {[] { replace_program("brux\x9F"); }, "test: File not found: brux\xC6\x92\n"},
      {[] { cint(40000.0); }, "test: Overflow\n"},
  };
  for (const Case& c : cases) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(run_program("test", {"Test"}, c.body), 1);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.told);
  }
}

}  // namespace
}  // namespace vpc
