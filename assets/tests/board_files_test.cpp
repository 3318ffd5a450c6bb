// The shipped board files, the block pictures and the first high-score table, read from the
// built game directory.
#include <gtest/gtest.h>

#include <set>

#include "assets/tests/shipped_data.h"
#include "assets/tests/teleport_destinations.h"
#include "assets/tool/game_data.h"

using namespace assets_test;

namespace {

const std::string kAlphabet = " E+01GF234(/&.5-$,*'869ABtTSRVMPICUDLXYZW:;<H7)";
const std::string kBorder = "1EGFSRPICZWDLXYT";  // cells neither hero nor creature enters

// Board 1 carries no number: "schema.dt", then "schema2.dt" up to "schema8.dt".
std::string board_name(int n) { return n == 1 ? "schema.dt" : "schema" + std::to_string(n) + ".dt"; }

std::vector<std::string> board(int n) {
  const auto bytes = shipped_bytes(board_name(n));
  return assets::board_rows(std::string(bytes.begin(), bytes.end()));
}

int count(const std::vector<std::string>& rows, char code) {
  int n = 0;
  for (const auto& r : rows)
    for (char c : r) n += c == code;
  return n;
}

struct Features {
  int board;
  // bombs_allowed is a permission: false demands that there are none, true demands nothing. The
  // other three flags must match the board in both directions.
  bool teleports, bombs_allowed, hot_and_ice, one_way;
};

// A feature stays once it has appeared: one-way signs from board 3, teleports and bombs from 4,
// hot and ice cells from 6.
const Features kFeatures[] = {{1, false, false, false, false}, {2, false, false, false, false},
                              {3, false, false, false, true},  {4, true, true, false, true},
                              {5, true, true, false, true},    {6, true, true, true, true},
                              {7, true, true, true, true},     {8, true, true, true, true}};

}  // namespace

TEST(BoardFiles, EachIsThirtyThreeRowsOf196KnownCellsInAClosedBorder) {
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE(board_name(n));
    const auto rows = board(n);
    // An ASSERT, because the loop below indexes all 33 rows; the same holds for the row length.
    ASSERT_EQ(rows.size(), 33u);
    for (int y = 0; y < 33; ++y) {
      const auto& r = rows[static_cast<std::size_t>(y)];
      ASSERT_EQ(r.size(), 196u) << "row " << y + 1;
      // Read unquoted: no blank at either end, no comma, no leading quote.
      EXPECT_NE(r.front(), ' ');
      EXPECT_NE(r.back(), ' ');
      EXPECT_EQ(r.find(','), std::string::npos);
      EXPECT_NE(r.front(), '"');
      for (int x = 0; x < 196; ++x) {
        const char c = r[static_cast<std::size_t>(x)];
        ASSERT_NE(kAlphabet.find(c), std::string::npos) << "cell " << x + 1 << "," << y + 1;
        const bool border = y == 0 || y == 32 || x == 0 || x == 195;
        // The exit may interrupt the border in the last column. On another side a U fails here, as
        // kBorder does not contain it.
        if (border && !(x == 195 && c == 'U')) {
          EXPECT_NE(kBorder.find(c), std::string::npos) << "border cell " << x + 1 << "," << y + 1;
        }
        if (c == 'U') {
          EXPECT_EQ(x, 195) << "the exit lies in column 196";
          // Index 194 is column 195, the cell just left of the exit.
          EXPECT_EQ(r[194], ' ') << "the exit is reached from the floor beside it";
        }
      }
    }
    // Indexes count from 0 and cells from 1, so column 3 of row 2 is rows[1][2].
    EXPECT_EQ(rows[1][2], ' ') << "the start cell (3, 2) is floor";
    EXPECT_EQ(count(rows, 'U'), 1);
    EXPECT_GE(count(rows, ' '), 1500) << "room for the item generator and the creature";
    EXPECT_GE(count(rows, '6'), 4) << "toilets";
  }
}

TEST(BoardFiles, FeaturesComeWithTheirBoardNumbers) {
  for (const auto& f : kFeatures) {
    SCOPED_TRACE(board_name(f.board));
    const auto rows = board(f.board);
    EXPECT_EQ(count(rows, 'T') > 0, f.teleports);
    if (!f.bombs_allowed) { EXPECT_EQ(count(rows, '<'), 0); }
    EXPECT_EQ(count(rows, 'G') + count(rows, 'F') > 0, f.hot_and_ice);
    const int signs = count(rows, 'D') + count(rows, 'L') + count(rows, 'X') + count(rows, 'Y');
    EXPECT_EQ(signs > 0, f.one_way);
    EXPECT_EQ(count(rows, 'H'), 0) << "fire comes only from bombs";
    EXPECT_EQ(count(rows, 't'), 0) << "random teleports come only from the generator";
  }
}

TEST(BoardFiles, TeleportDestinationsAreFloorWhereTheHeroLands) {
  for (const auto& d : kDestinations) {
    SCOPED_TRACE(board_name(d.board));
    EXPECT_EQ(d.in % 7, 0);
    EXPECT_EQ(d.hh % 11, 0);
    // Integer division turns the position into a cell: j = 80 and in = 14 would give 80 / 38 + 1 +
    // 14 = 17, which must equal column. The row follows the same rule with 16.
    EXPECT_EQ(d.j / 38 + 1 + d.in, d.column) << "the hero-cell rule names the destination";
    EXPECT_EQ(d.k / 16 + 1 + d.hh, d.row);
    const auto rows = board(d.board);
    // The hero's picture covers the destination and one pixel column or more of its neighbour,
    // so both are floor, and above and below them both are open or both closed: off his cell
    // by a pixel or two he walks up and down as if he stood squarely on it.
    auto code = [&](int column, int row) {
      // Takes cell numbers counted from 1, as the destination table does.
      return rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
    };
    for (int dc = 0; dc <= 1; ++dc) EXPECT_EQ(code(d.column + dc, d.row), ' ');
    auto wall = [&](int column, int row) { return std::string("1GF").find(code(column, row)) != std::string::npos; };
    // Compares the destination with its right neighbour, once in the row above and once in the row
    // below. It does not matter whether they are open, only that both agree.
    for (int dr : {-1, 1}) EXPECT_EQ(wall(d.column, d.row + dr), wall(d.column + 1, d.row + dr)) << dr;
  }
}

TEST(BlockPictures, SixteenRecordsOf41BytesWithBlockColours) {
  for (const char* name : {"topo.mtx", "dto2.mtx", "b2.mtx", "bbo2.mtx"}) {
    const auto bytes = shipped_bytes(name);
    ASSERT_EQ(bytes.size(), 16u * 41u) << name;
    int coloured = 0;
    // The content check starts at the third record and leaves out the last byte of each; the first
    // two records are covered by the size check alone.
    for (std::size_t rec = 2; rec < 16; ++rec)
      for (std::size_t i = 0; i < 40; ++i) {
        const char c = static_cast<char>(bytes[rec * 41 + i]);
        EXPECT_TRUE((c >= '0' && c <= '9') || c == 'e') << name << " record " << rec + 1;
        coloured += c != '0';
      }
    // The 14 records hold 560 checked bytes, and more than 60 of them must differ from '0'.
    EXPECT_GT(coloured, 60) << name << " shows a figure";
  }
}

TEST(HighScores, EightQuotedPairsBestFirst) {
  const auto bytes = shipped_bytes("score.max");
  const std::string text(bytes.begin(), bytes.end());
  std::vector<std::string> lines;
  std::size_t pos = 0, end;
  while ((end = text.find("\r\n", pos)) != std::string::npos) {
    lines.push_back(text.substr(pos, end - pos));
    pos = end + 2;
  }
  // The loop leaves pos just after the last CR LF, so text without a line end makes it fall short
  // of the size.
  EXPECT_EQ(pos, text.size()) << "every line ends in CR LF";
  ASSERT_EQ(lines.size(), 8u);
  // An upper bound for the first score. Later ones may equal the one before but not exceed it.
  int previous = 32767;
  for (const auto& l : lines) {
    ASSERT_EQ(l.front(), '"');
    const auto q = l.find('"', 1);
    const std::string name = l.substr(1, q - 1);
    EXPECT_GE(name.size(), 2u);
    EXPECT_LE(name.size(), 11u);
    // The range runs from '0' to 'z' and so excludes blanks, commas and quotes.
    for (char c : name) EXPECT_TRUE(c >= 48 && c <= 122) << name;
    ASSERT_EQ(l.substr(q, 3), "\",\"");
    ASSERT_EQ(l.back(), '"');
    // For the line "AB"," 500" the second quote is at q = 3 and the size is 11: the score starts
    // at 6 and has 11 - 3 - 4 = 4 characters, the blank included.
    const std::string score = l.substr(q + 3, l.size() - q - 4);
    ASSERT_EQ(score.front(), ' ') << "a positive score has its leading blank";
    const int value = std::stoi(score);
    EXPECT_LE(value, previous);
    previous = value;
  }
}
