// The small files, byte for byte as the other programs of the family read and write them.
#include "shared/small_files.h"

#include <gtest/gtest.h>

#include "platform/tests/temp_dir_fixture.h"

namespace shared {
namespace {

using SmallFiles = vpc::testing::InTemporaryDirectory;
using vpc::testing::error_of;

// Each pair is checked twice, as exact bytes and as values read back, so a writer and reader that
// share the same mistake do not pass.
TEST_F(SmallFiles, ReplayRecords) {
  struct Case {
    int16_t RESE, BEP2;
    const char* bytes;
  };
  const Case cases[] = {{0, 0, "0,0\r\n"}, {1, 0, "1,0\r\n"}, {1, 1, "1,1\r\n"}, {1, 5, "1,5\r\n"}};
  for (const Case& c : cases) {
    write_replay_file(c.RESE, c.BEP2);
    EXPECT_EQ(file_bytes("rese.tmp"), c.bytes);
    const ReplayRecord back = read_replay_file();
    EXPECT_EQ(back.RESE_i, c.RESE);
    EXPECT_EQ(back.BEP2_i, c.BEP2);
  }
  // Non-zero values go in first, so that the zeros found afterwards can only come from FILEZERO.
  write_replay_file(1, 1);
  FILEZERO();
  EXPECT_EQ(file_bytes("rese.tmp"), "0,0\r\n");
}

// The read wants two items; a record with one is an error, not a second value of 0.
TEST_F(SmallFiles, ReplayFileWithOneItemEndsTheRead) {
  put_file("rese.tmp", "1\r\n");
  EXPECT_EQ(error_of([] { read_replay_file(); }), vpc::msg::kInputPastEnd);
}

TEST_F(SmallFiles, ProcessorChoiceAsRead) {
  struct Case {
    const char* bytes;
    int16_t PROC;
  };
  // The number is passed on without a limit, so 180 stays 180. An item that does not begin with a
  // digit, be it a quote or a word, reads as 0 without an error.
  const Case cases[] = {{"0\r\n", 0},     {"1\r\n", 1},     {"5\r\n", 5},
                        {"180\r\n", 180}, {"\"1\"\r\n", 0}, {"veloce\r\n", 0}};
  for (const Case& c : cases) {
    put_file("proce.tip", c.bytes);
    EXPECT_EQ(read_processor_choice(), c.PROC) << c.bytes;
  }
  // An empty file and a missing one end in different errors, and neither falls back to a default
  // choice.
  put_file("proce.tip", "");
  EXPECT_EQ(error_of([] { read_processor_choice(); }), vpc::msg::kInputPastEnd);
  std::filesystem::remove("proce.tip");
  EXPECT_EQ(error_of([] { read_processor_choice(); }), vpc::msg::kFileNotFound);
}

TEST_F(SmallFiles, ProcessorChoiceRecords) {
  write_processor_choice(0);
  EXPECT_EQ(file_bytes("proce.tip"), "0\r\n");
  write_processor_choice(1);
  EXPECT_EQ(file_bytes("proce.tip"), "1\r\n");
}

TEST_F(SmallFiles, BoardChoiceRecords) {
  struct Case {
    int16_t SCHEMI, MAMA, TIMAS;
    const char* bytes;
  };
  // The first two items are quoted texts with a blank before the number and the third is a bare
  // number, as the last case shows in plain characters.
  const Case cases[] = {
      {3, 5, 1, "\x22\x20\x33\x22\x2C\x22\x20\x35\x22\x2C\x31\x0D\x0A"},
      {8, 8, 3, "\x22\x20\x38\x22\x2C\x22\x20\x38\x22\x2C\x33\x0D\x0A"},
      {1, 1, 0, "\" 1\",\" 1\",0\r\n"},
  };
  for (const Case& c : cases) {
    write_board_choice(c.SCHEMI, c.MAMA, c.TIMAS);
    EXPECT_EQ(file_bytes("schemi.tip"), c.bytes);
    const BoardChoice back = read_board_choice();
    EXPECT_EQ(score_value(back.selected_s), c.SCHEMI);
    EXPECT_EQ(score_value(back.unlocked_s), c.MAMA);
    EXPECT_EQ(back.TIMAS_i, c.TIMAS);
  }
  // The two texts alone are not enough: a missing third item ends the read.
  put_file("schemi.tip", "\" 3\",\" 5\"\r\n");
  EXPECT_EQ(error_of([] { read_board_choice(); }), vpc::msg::kInputPastEnd);
}

TEST_F(SmallFiles, ScoreFileRoundTrip) {
  // Entries 1 to 8 are used. Entry 0 stays empty on both sides, which the comparison of whole
  // columns at the end relies on.
  ScoreColumn names{}, scores{};
  for (int n = 1; n <= 8; ++n) {
    names[n] = "Player" + std::to_string(n);
    // A blank stands where a minus sign would, as in " 300" for n = 7 and "-40" below. The text
    // must come back with that blank intact.
    scores[n] = " " + std::to_string(1000 - 100 * n);
  }
  names[1] = "Mario";
  scores[1] = " 1250";
  scores[8] = "-40";
  write_score_file(names, scores);
  const std::string bytes = file_bytes("score.max");
  // 7 bytes for the quoted name, 1 comma, 7 for the quoted score and 2 for the line end make 17.
  // The last record comes to 9 + 1 + 5 + 2, also 17.
  EXPECT_EQ(bytes.substr(0, 17), "\"Mario\",\" 1250\"\r\n");
  EXPECT_EQ(bytes.substr(bytes.size() - 17), "\"Player8\",\"-40\"\r\n");

  ScoreColumn names_back{}, scores_back{};
  read_score_file(names_back, scores_back);
  EXPECT_EQ(names_back, names);
  EXPECT_EQ(scores_back, scores);
}

TEST_F(SmallFiles, ScoreFileOfBareItemsAndShortFiles) {
  std::string lines;
  for (int n = 1; n <= 8; ++n) lines += "Anna," + std::to_string(n * 10) + "\r\n";
  put_file("score.max", lines);
  ScoreColumn names{}, scores{};
  read_score_file(names, scores);
  EXPECT_EQ(names[8], "Anna");
  EXPECT_EQ(score_value(scores[8]), 80);

  // One record where eight are expected: a short table is an error and is not filled up with
  // blanks.
  put_file("score.max", "\"Anna\",\" 10\"\r\n");
  EXPECT_EQ(error_of([&] { read_score_file(names, scores); }), vpc::msg::kInputPastEnd);
}

// Leading blanks are skipped and reading stops at the first character that cannot belong to the
// number, so "  12xyz" gives 12. Text without a number gives 0.
TEST(ScoreValue, NumberTheTextBeginsWith) {
  const std::pair<const char*, int16_t> cases[] = {{" 1250", 1250}, {" 0", 0},       {"-40", -40}, {"abc", 0},
                                                   {"", 0},         {"  12xyz", 12}, {" 2.5", 2}};
  for (auto [text, value] : cases) EXPECT_EQ(score_value(text), value) << '"' << text << '"';
}

}  // namespace
}  // namespace shared
