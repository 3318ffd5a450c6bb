// Start-up and the small files of edition 7.2, and loading a board from its file.
#include <gtest/gtest.h>

#include "bruvio72/procedures.h"
#include "bruvio72/tests/play_state.h"
#include "platform/pc.h"
#include "platform/tests/temp_dir_fixture.h"

namespace bruvio72 {
namespace {

using namespace testing;

// Checks the start-up procedures against real files in a temporary directory. The tests put a file
// there, call the procedure and read the program state back, or set the state and compare the
// exact bytes written. That state lives in the global M, which outlasts a test, so each set-up
// resets it. A board load needs the file's base name registered for a board and that board made
// the current one, since read_board_file takes no arguments.
class StartUp : public vpc::testing::InTemporaryDirectory {
 protected:
  void SetUp() override {
    InTemporaryDirectory::SetUp();
    M = Module72{};
  }
};

TEST_F(StartUp, ProcessorChoiceSetsSpeedFactorAndDelayFlag) {
  struct Case {
    const char* bytes;
    int16_t PROC, BEP, BEP2;
  };
  // Choices 0 and 1 map to special speed factors, -30 and 600, while 5 and 180 pass through
  // unchanged. A quoted "1" counts as 0, so it gives -30 and not 600.
  const Case cases[] = {{"0\r\n", 0, -30, 0},
                        {"1\r\n", 1, 600, 1},
                        {"5\r\n", 5, 5, 5},
                        {"180\r\n", 180, 180, 180},
                        {"\"1\"\r\n", 0, -30, 0}};
  for (const Case& c : cases) {
    put_file("proce.tip", c.bytes);
    // No case expects 77, so a flag that the procedure left unset would show.
    set_delay_flag(77);
    read_processor_choice();
    EXPECT_EQ(processor_choice(), c.PROC) << c.bytes;
    EXPECT_EQ(speed_factor(), c.BEP) << c.bytes;
    EXPECT_EQ(delay_flag(), c.BEP2) << c.bytes;
  }
}

TEST_F(StartUp, ProcessorChoiceFileMissing) {
  EXPECT_EQ(vpc::testing::error_of([] { read_processor_choice(); }), vpc::msg::kFileNotFound);
}

TEST_F(StartUp, ReplayAndBoardChoiceRecords) {
  FILEZERO();
  EXPECT_EQ(file_bytes("rese.tmp"), "0,0\r\n");
  set_replay_flag(1);
  set_delay_flag(1);
  write_replay_record();
  EXPECT_EQ(file_bytes("rese.tmp"), "1,1\r\n");

  set_board_number(3);
  set_unlocked_boards(5);
  set_frame_theme(1);
  REGSCHEMI();
  // The board numbers go out as quoted strings with a leading blank, the theme as a bare number.
  EXPECT_EQ(file_bytes("schemi.tip"), "\" 3\",\" 5\",1\r\n");
}

// A board file of 33 lines, each given, the rest of walls.
void put_board(const std::string& name, const std::vector<std::string>& first_lines) {
  std::string bytes;
  for (int y = 1; y <= kBoardRows; ++y) {
    const std::size_t index = static_cast<std::size_t>(y - 1);
    bytes += (index < first_lines.size() ? first_lines[index] : std::string(50, 'E')) + "\r\n";
  }
  std::ofstream(name, std::ios::binary) << bytes;
}

std::string row_of(int row, int from, int count) {
  std::string codes;
  // The brackets tell an empty cell, "[]", from a blank one, "[ ]".
  for (int x = from; x < from + count; ++x) codes += "[" + cell_at(x, row) + "]";
  return codes;
}

TEST_F(StartUp, BoardLinesQuotedAndUnquoted) {
  put_board("schema3.dt", {
                              "\"  1 ,2  \"",  // quoted: blanks and commas are cells
                              "  12 3  ",      // unquoted: outer blanks dropped
                              "ab,cd",         // unquoted: the comma ends the row
                              std::string(200, 'E') + "Z",
                          });
  set_board_file(3, "schema3");
  set_board_number(3);
  vpc::randomize(1);
  read_board_file();
  EXPECT_EQ(exit_column(), 196);
  EXPECT_EQ(row_of(1, 1, 9), "[ ][ ][1][ ][,][2][ ][ ][]");
  EXPECT_EQ(row_of(2, 1, 5), "[1][2][ ][3][]");
  EXPECT_EQ(row_of(3, 1, 3), "[a][b][]");
  // The comma makes one file line fill two rows, so from here on row numbers run one ahead of line
  // numbers.
  EXPECT_EQ(row_of(4, 1, 3), "[c][d][]");                 // what followed the comma
  EXPECT_EQ(board_line(5), std::string(200, 'E') + "Z");  // the next line is row 5
  EXPECT_EQ(row_of(5, 195, 2), "[E][E]");                 // cut at column 196
  EXPECT_EQ(cell_at(0, 1), "");
}

TEST_F(StartUp, BoardFileMissingOrShort) {
  set_board_file(1, "schema");
  set_board_number(1);
  EXPECT_EQ(vpc::testing::error_of([] { read_board_file(); }), vpc::msg::kFileNotFound);
  put_file("schema.dt", "1111\r\n1111\r\n");
  // Two lines cannot fill the 33 rows, so the read runs off the end.
  EXPECT_EQ(vpc::testing::error_of([] { read_board_file(); }), vpc::msg::kInputPastEnd);
  set_board_number(9);  // no such board
  EXPECT_EQ(vpc::testing::error_of([] { read_board_file(); }), vpc::msg::kFileNotFound);
}

TEST_F(StartUp, LoadingTwiceRedrawsTheInnerWallsOnly) {
  put_board("schema.dt", std::vector<std::string>(33, std::string(196, '1')));
  set_board_file(1, "schema");
  set_board_number(1);
  vpc::randomize(5);
  read_board_file();
  const Board first = board_cells();
  // The generator is not seeded again between the loads, so the second load can draw other walls.
  read_board_file();
  bool inner_changed = false;
  for (int x = 1; x <= kBoardColumns; ++x) {
    for (int y = 1; y <= kBoardRows; ++y) {
      const bool inner = x >= 98 && x <= 195 && y >= 2 && y <= 32;
      if (!inner) { ASSERT_EQ(cell_at(x, y), "1") << x << "," << y; }
      // One differing cell is enough, because a redraw may give many cells the same wall again.
      if (inner && cell_at(x, y) != first[x][y]) inner_changed = true;
    }
  }
  EXPECT_TRUE(inner_changed);
}

}  // namespace
}  // namespace bruvio72
