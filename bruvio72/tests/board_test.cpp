// The board in memory: filling it from its lines with the random wall variants, reading
// cells outside it, and the picture each cell code is drawn with.
#include "bruvio72/files/board.h"

#include <gtest/gtest.h>

#include <set>

#include "bruvio72/play/gioco.h"
#include "bruvio72/tests/play_state.h"

namespace bruvio72 {
namespace {

using namespace testing;

// Checks the board rules through small tables of cases: filling from text lines with scripted
// random draws, access outside the array, the picture index of each code, and the hero's cell
// worked out from pixels. The draws are passed in as a callable, so a test decides which wall
// changes and can count how often chance is asked. Columns and rows count from 1.
constexpr int kCells = kBoardColumns * kBoardRows;

BoardRows lines_of(const std::string& line) {
  BoardRows lines{};
  // Entry 0 stays empty, since the board's rows start at 1.
  for (int y = 1; y <= kBoardRows; ++y) lines[y] = line;
  return lines;
}

// A random source giving r (1..4) for every draw, counting the draws.
struct Draws {
  int r = 1;
  int count = 0;
  float operator()() {
    ++count;
    // Gives a value just inside the r-th quarter: r = 3 yields 0.51, and 0.51 * 4 cut to a whole
    // number plus 1 is 3 again. The 0.01 keeps it off the quarter's edge.
    return (static_cast<float>(r) - 1.0f) / 4.0f + 0.01f;
  }
};

struct WallCase {
  int column, row, r;
  const char* expected;
};

// The cases sit on both sides of each limit. A draw of 3 makes an A in columns 98 to 195, a draw
// of 4 makes a B in columns 151 to 195, and both need rows 2 to 32; otherwise the wall stays
// plain.
TEST(FillBoard, WallVariantsOnlyInsideTheirColumnsAndRows) {
  const WallCase cases[] = {
      {97, 10, 3, "1"},  {98, 10, 3, "A"},  {98, 10, 4, "1"},  {150, 10, 4, "1"}, {150, 10, 3, "A"}, {151, 10, 4, "B"},
      {151, 10, 3, "A"}, {195, 32, 4, "B"}, {196, 10, 3, "1"}, {196, 10, 4, "1"}, {120, 1, 3, "1"},  {120, 33, 4, "1"},
      {120, 2, 3, "A"},  {160, 32, 4, "B"}, {160, 20, 1, "1"}, {160, 20, 2, "1"},
  };
  for (const WallCase& c : cases) {
    Board board;  // default-initialised, empty cells (clang 14 crashes on Board{})
    int16_t UY_i = 0;
    Draws draws{c.r};
    fill_board(lines_of(std::string(196, '1')), board, UY_i, std::ref(draws));
    EXPECT_EQ(board[c.column][c.row], c.expected) << "column " << c.column << " row " << c.row << " r " << c.r;
  }
}

TEST(FillBoard, OnlyWallsChange) {
  Board board;
  int16_t UY_i = 0;
  // A draw of 3 would turn a wall into an A at most inner places, so blanks that survive show that
  // the code is looked at first.
  Draws draws{3};
  fill_board(lines_of(std::string(196, ' ')), board, UY_i, std::ref(draws));
  for (int x = 1; x <= kBoardColumns; ++x)
    for (int y = 1; y <= kBoardRows; ++y) ASSERT_EQ(board[x][y], " ");
}

TEST(FillBoard, OneDrawPerCellInRowOrderWhateverTheLine) {
  // Short and empty lines still draw for every cell; the draw of cell (x, y) is the
  // ((y - 1) * 196 + x)-th, so a 3 at that draw alone turns only that wall.
  BoardRows lines = lines_of(std::string(196, '1'));
  lines[5] = "";
  lines[6] = std::string(150, '1');
  const int column = 130, row = 7;
  // Here 6 * 196 + 130 = 1306. Skipping the draws of the short rows 5 and 6 would move the changed
  // wall elsewhere.
  const int wanted = (row - 1) * kBoardColumns + column;
  Board board;
  int16_t UY_i = 0;
  int count = 0;
  // 0.5 lands in the third quarter and means A; 0.0 lands in the first and leaves the wall plain.
  fill_board(lines, board, UY_i, [&] { return ++count == wanted ? 0.5f : 0.0f; });
  EXPECT_EQ(count, kCells);
  for (int x = 1; x <= kBoardColumns; ++x)
    for (int y = 1; y <= kBoardRows; ++y) {
      std::string expected = "1";
      // Cells past the end of a line become empty strings, not blanks.
      if (y == 5 || (y == 6 && x > 150)) expected = "";
      if (x == column && y == row) expected = "A";
      ASSERT_EQ(board[x][y], expected) << x << "," << y;
    }
}

TEST(FillBoard, ExitRowIsTheLastExitMet) {
  BoardRows lines = lines_of("1");
  // This exit is in the last column and the next in the first, so row 20 wins only if the scan
  // goes row by row; column by column, row 4 would come last.
  lines[4] = std::string(195, ' ') + "U";
  lines[20] = "U";
  Board board;
  int16_t UY_i = 99;
  fill_board(lines, board, UY_i, [] { return 0.0f; });
  EXPECT_EQ(UY_i, 20);

  // Without an exit the caller's value must survive, so the row has to be set before filling.
  int16_t untouched = 7;
  fill_board(lines_of("1"), board, untouched, [] { return 0.0f; });
  EXPECT_EQ(untouched, 7);
}

TEST(BoardCell, OutsideTheArrayReadsEmptyAndIsNeverWritten) {
  Board board;
  board[1][1] = "1";
  const std::pair<int, int> outside[] = {{-1, 5}, {197, 5}, {5, -1}, {5, 34}, {300, 300}};
  for (auto [column, row] : outside) {
    EXPECT_EQ(cell(board, column, row), "");
    set_cell(board, column, row, "X");
    EXPECT_EQ(cell(board, column, row), "");
  }
  EXPECT_EQ(cell(board, 1, 1), "1");
  // Index 0 lies inside the array but belongs to no cell of the board; unwritten, it reads as
  // empty.
  EXPECT_EQ(cell(board, 0, 0), "");
}

struct PictureCase {
  const char* code;
  int16_t rule0, rule1, rule2;  // index with the one-way rule enforced, lifted, no-entry
};

// Only D, L, X and Y depend on the rule. Unknown codes such as ? give 0 like a blank, while an
// empty string gives 1, the same picture as E.
TEST(CellPicture, IndexAndPictureOfEachCode) {
  const PictureCase cases[] = {
      {"", 1, 1, 1},     {" ", 0, 0, 0},    {"E", 1, 1, 1},    {"1", 4, 4, 4},    {"A", 23, 23, 23}, {"B", 24, 24, 24},
      {"G", 5, 5, 5},    {"U", 34, 34, 34}, {"D", 35, 41, 45}, {"L", 36, 42, 45}, {"X", 37, 43, 45}, {"Y", 38, 44, 45},
      {"Z", 39, 39, 39}, {"W", 40, 40, 40}, {":", 46, 46, 46}, {";", 47, 47, 47}, {"<", 48, 48, 48}, {"H", 49, 49, 49},
      {"7", 50, 50, 50}, {")", 51, 51, 51}, {"t", 25, 25, 25}, {"?", 0, 0, 0},    {"#", 0, 0, 0},    {"M", 30, 30, 30},
  };
  for (const PictureCase& c : cases) {
    EXPECT_EQ(picture_index(c.code, 0), c.rule0) << '"' << c.code << '"';
    EXPECT_EQ(picture_index(c.code, 1), c.rule1) << '"' << c.code << '"';
    EXPECT_EQ(picture_index(c.code, 2), c.rule2) << '"' << c.code << '"';
  }
  const std::pair<const char*, const char*> names[] = {{"E", "entra"}, {"1", "angs3"},  {"D", "mudes"},
                                                       {"U", "usci2"}, {"W", "perico"}, {":", "puli1"},
                                                       {")", "latte"}, {"6", "water2"}};
  for (auto [code, name] : names) EXPECT_EQ(kFigureNames[picture_index(code, 0)], name) << code;
  EXPECT_EQ(kFigureNames[picture_index("D", 1)], "grides");
  EXPECT_EQ(kFigureNames[picture_index("Y", 1)], "grisu");
  EXPECT_EQ(kFigureNames[picture_index("X", 2)], "vieta");
}

TEST(CellPicture, WhatHiddenItemsStillDraw) {
  const std::set<int> still_drawn = {1, 4, 5, 6, 9, 23, 24, 26, 35, 36, 37, 38, 39, 40, 49};
  // Starts at 1 because index 0 is what blanks and unknown codes give.
  for (int16_t index = 1; index <= 51; ++index)
    EXPECT_EQ(hidden_while_items_hidden(index), still_drawn.count(index) == 0) << index;
  // The exit, the toilet and the random teleport hide; the magic wine stays.
  EXPECT_TRUE(hidden_while_items_hidden(picture_index("U", 0)));
  EXPECT_TRUE(hidden_while_items_hidden(picture_index("6", 0)));
  EXPECT_TRUE(hidden_while_items_hidden(picture_index("t", 0)));
  EXPECT_FALSE(hidden_while_items_hidden(picture_index("4", 0)));
}

struct HeroCellCase {
  int16_t J, K, IN, HH, JJ, KK;
};

// The expected values fit cells of 38 by 16 pixels: column = IN + J / 38 + 1, row = HH + K / 16 +
// 1. J 37 is still column 1 and 38 is column 2. The division has to round down: K = -2 with HH =
// 11 gives row 11, where cutting towards zero would give 12.
TEST(HeroCell, DerivedFromThePixelPosition) {
  const HeroCellCase cases[] = {
      {37, 15, 0, 0, 1, 1},         {38, 16, 0, 0, 2, 2},     {228, 16, 0, 0, 7, 2},
      {96, 16, 0, 0, 3, 2},         {96, 16, 14, 11, 17, 13}, {0, 0, 7, 22, 8, 23},
      {260, 160, 189, 22, 196, 33}, {96, -2, 0, 11, 3, 11},  // pushed above the window by a toilet: the row above
  };
  for (const HeroCellCase& c : cases) {
    place_hero(c.J, c.K);
    set_window_origin(c.IN, c.HH);
    derive_hero_cell();
    EXPECT_EQ(hero().JJ, c.JJ) << "J " << c.J;
    EXPECT_EQ(hero().KK, c.KK) << "K " << c.K;
  }
}

}  // namespace
}  // namespace bruvio72
