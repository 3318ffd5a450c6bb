// Bombs: picked up, thrown in each direction, the blast's ragged block of fire clipped to the
// board's inner cells, and the creature killed by it.
#include <set>
#include <utility>
#include <vector>

#include "bruvio72/files/board.h"
#include "bruvio72/play/gioco.h"
#include "bruvio72/play/items.h"
#include "bruvio72/procedures.h"
#include "bruvio72/tests/play_helpers.h"
#include "bruvio72/tests/play_state.h"
#include "platform/sound/speaker.h"

namespace bruvio72 {
namespace {

using namespace testing;

using testing::pick;
using Cells = std::set<std::pair<int, int>>;  // (column, row)

// Sets up a floor board with a known hero, window and creature, and scripts the random draws of a
// blast. Tests load draws_ in the exact order the code will ask; an empty draws_ and an
// unscripted_ of 0 afterwards prove that it asked neither less nor more. The helpers describe
// blocks of cells, so a result can be compared as a set.
class Bombs : public testing::NeedsTest {
 protected:
  void SetUp() override {
    NeedsTest::SetUp();
    floor_board();
    set_board_number(4);
    // The hero at cell (10, 6) of the window that shows columns 8..14, rows 1..11.
    set_window_origin(7, 0);
    // 76 is two cells of 38 pixels and 80 five of 16; with the window origin (7, 0) and counting
    // from 1 that is column 10, row 6.
    place_hero(76, 80);
    derive_hero_cell();
    Gioco& g = game();
    g.CONTR_i = 1;
    g.RMOS_i = 150;  // the creature far from every blast
    g.CMOS_i = 30;
    g.VC_i = 1;
  }

  // Draws of a blast whose columns each start `a` rows lower and end `b` rows higher than the
  // block's five rows; `cut` gives that pair for columns 2 to 6 (the first always has five).
  static std::vector<float> blast_draws(const std::vector<std::pair<int, int>>& cut) {
    std::vector<float> draws;
    int a = 0, b = 0;
    for (int column = 0; column < 6; ++column) {
      // Cuts go up to 2 at each end, so at least one row is left and each column has a last cell
      // to set the next cut.
      const int rows = 5 - a - b;
      const auto next = column < 5 ? cut[static_cast<std::size_t>(column)] : std::pair{0, 0};
      for (int r = 0; r < rows; ++r) {
        const bool last = r == rows - 1;
        // Each cell takes two draws, but only those of a column's last cell shape the next column.
        // The others are given 2, so code that used the wrong cell's draws would burn a visibly
        // different block.
        draws.push_back(pick(last ? next.first : 2, 0, 2));
        draws.push_back(pick(last ? next.second : 2, 0, 2));
      }
      a = next.first;
      b = next.second;
    }
    return draws;
  }
  // No cuts at all: 6 columns of 5 rows, 60 draws.
  static std::vector<float> flat_blast() { return blast_draws(std::vector(5, std::pair{0, 0})); }

  // Counts whatever is no longer a wall, fire and floor alike, so it means something only after
  // wall_board.
  static Cells burnt() {
    Cells cells;
    for (int c = 0; c <= kBoardColumns; ++c)
      for (int r = 0; r <= kBoardRows; ++r)
        if (cell_at(c, r) != "1") cells.insert({c, r});
    return cells;
  }
  static void wall_board() {
    // Covers the spare column and row 0 too, which burnt also looks at.
    for (auto& column : M.VAR_s)
      for (auto& code : column) code = "1";
  }
  static Cells block(int column, int row, int columns, int rows) {
    Cells cells;
    for (int c = column; c < column + columns; ++c)
      for (int r = row; r < row + rows; ++r) cells.insert({c, r});
    return cells;
  }
};

TEST_F(Bombs, APickedUpBombIsCarried) {
  Gioco& g = game();
  put_cell(11, 6, "<");
  g.BOMBA_i = 2;
  g.PUNTI_i = 0;
  place_hero(96, 80);  // squarely in cell (10, 6), the bomb beside him on his right
  derive_hero_cell();
  draw_window();
  move("M");
  step_effects(g);
  EXPECT_EQ(cell_at(11, 6), " ");
  EXPECT_EQ(g.BOMBA_i, 3);
  EXPECT_EQ(g.PUNTI_i, 70);
}

// Fire is kept to columns 2 to 195 and rows 2 to 32. From corner (192, 30) the block would reach
// column 197 and row 34, and only 4 by 3 cells burn. The ragged case leaves 5, 2, 5, 1, 3 and 3
// rows.
TEST_F(Bombs, TheBlastsRaggedBlockClippedToTheInnerCells) {
  struct Case {
    const char* name;
    int16_t column, row;  // corner
    std::vector<std::pair<int, int>> cut;
    Cells cells;
  };
  const std::vector<std::pair<int, int>> flat(5, {0, 0});
  const Case cases[] = {
      {"full block", 20, 10, flat, block(20, 10, 6, 5)},
      {"ragged",
       20,
       10,
       {{1, 2}, {0, 0}, {2, 2}, {2, 0}, {0, 2}},
       [] {
         Cells c = block(20, 10, 1, 5);
         c.merge(block(21, 11, 1, 2));
         c.merge(block(22, 10, 1, 5));
         c.merge(block(23, 12, 1, 1));
         c.merge(block(24, 12, 1, 3));
         c.merge(block(25, 10, 1, 3));
         return c;
       }()},
      {"first throw of a game, no direction", 0, 0, flat, block(2, 2, 4, 3)},
      {"right and bottom edges", 192, 30, flat, block(192, 30, 4, 3)},
      {"left edge", -3, 5, flat, block(2, 5, 1, 5)},
  };
  for (const Case& c : cases) {
    Gioco& g = game();
    wall_board();
    g.POSIXB_i = c.column;
    g.POSIYB_i = c.row;
    const std::vector<float> draws = blast_draws(c.cut);
    draws_.assign(draws.begin(), draws.end());
    SCOPPIO(g.POSIXB_i, g.POSIYB_i, g.CMOS_i, g.RMOS_i, g.MORMOST_i, g.VC_i, M.SOU_i);
    EXPECT_EQ(burnt(), c.cells) << c.name;
    for (const auto& [column, row] : c.cells) EXPECT_EQ(cell_at(column, row), "H") << c.name;
    EXPECT_TRUE(draws_.empty()) << c.name << ": every cell of the block draws, burnt or not";
    EXPECT_EQ(unscripted_, 0) << c.name;
    EXPECT_EQ(g.MORMOST_i, 0) << c.name;
    // The cases share one fixture, so the count starts afresh for the next one.
    unscripted_ = 0;
  }
}

TEST_F(Bombs, EachBurntCellSoundsARandomRumble) {
  Gioco& g = game();
  // With the sound on, each burnt cell takes a third draw for its pitch, which the silent cases do
  // not script.
  set_sound_off(false);
  g.POSIXB_i = 1;  // the first column lies on the border: drawn, not burnt, silent
  g.POSIYB_i = 4;
  for (int cell = 0; cell < 30; ++cell) {
    draws_.push_back(pick(0, 0, 2));
    draws_.push_back(pick(0, 0, 2));
    // The first five cells are column 1 and do not burn, so they get no pitch draw; the other 25
    // give the 25 sounds counted below.
    if (cell >= 5) draws_.push_back(0.255f);  // 25.5 + 40, rounded: 66 Hz
  }
  const auto& timeline = vpc::Machine::current().speaker().timeline();
  const std::size_t before = timeline.size();
  SCOPPIO(g.POSIXB_i, g.POSIYB_i, g.CMOS_i, g.RMOS_i, g.MORMOST_i, g.VC_i, M.SOU_i);
  EXPECT_TRUE(draws_.empty());
  EXPECT_EQ(unscripted_, 0);
  ASSERT_EQ(timeline.size() - before, 25u);
  EXPECT_NEAR(timeline.back().frequency_hz, 66, 1);
}

// The corner lies 4 cells from the hero along the throw to the right or down, and 4 back to the
// left or up, with 2 taken off on the other axis: right from (10, 6) gives (14, 4). Without a
// direction key the bomb is still spent and the blast falls on the previous corner.
TEST_F(Bombs, ThrownInEachDirection) {
  struct Case {
    const char* CR;
    int16_t column, row;  // the blast's corner; the last throw's was (40, 20)
    // 24 to 27 are the arrows up, down, right and left of the PC character set.
    char arrow;           // at (24, 20); blank when none
  };
  // The hero stands at (10, 6).
  const Case cases[] = {
      {"M", 14, 4, 26},  {"K", 6, 4, 27},    {"H", 8, 2, 24},    {"P", 8, 10, 25},
      {"", 40, 20, ' '}, {" ", 40, 20, ' '}, {"e", 40, 20, ' '},
  };
  for (const Case& c : cases) {
    Gioco& g = game();
    wall_board();
    vpc::cls();
    g.CR_s = c.CR;
    g.X_s = " ";
    g.BOMBA_i = 3;
    g.POSIXB_i = 40;
    g.POSIYB_i = 20;
    const std::vector<float> draws = flat_blast();
    draws_.assign(draws.begin(), draws.end());
    step_bomb_throw(g);
    const std::string label = std::string("direction '") + c.CR + "'";
    EXPECT_EQ(g.POSIXB_i, c.column) << label;
    EXPECT_EQ(g.POSIYB_i, c.row) << label;
    EXPECT_EQ(text_at(24, 20, 1), std::string(1, c.arrow)) << label;
    EXPECT_EQ(g.BOMBA_i, 2) << label;
    EXPECT_EQ(M.GETTA_i, 0) << label;
    EXPECT_EQ(g.CONTR_i, 1) << label;
    EXPECT_TRUE(draws_.empty()) << label;
    // Fire shown in the window is floor now; fire beyond it waits to be drawn.
    for (const auto& [column, row] : block(c.column, c.row, 6, 5)) {
      // These are the limits of the window with origin (7, 0). A throw to the right shares only
      // column 14 with it.
      const bool shown = column >= 8 && column <= 14 && row >= 1 && row <= 11;
      EXPECT_EQ(cell_at(column, row), shown ? " " : "H") << label << " cell " << column << "," << row;
    }
    EXPECT_EQ(burnt(), block(c.column, c.row, 6, 5)) << label;
  }
}

// Nothing is thrown without a bomb, on board 3, or when the key is not a space. No draws are
// scripted, so a blast started by mistake would also show up in unscripted_.
TEST_F(Bombs, NoThrow) {
  struct Case {
    const char* X;
    int16_t BOMBA_i, SCHEMI_i;
  };
  for (const Case& c : {Case{" ", 0, 4}, Case{" ", 2, 3}, Case{"b", 2, 4}, Case{"", 2, 8}}) {
    Gioco& g = game();
    wall_board();
    g.X_s = c.X;
    g.CR_s = "M";
    g.BOMBA_i = c.BOMBA_i;
    set_board_number(c.SCHEMI_i);
    step_bomb_throw(g);
    EXPECT_EQ(g.BOMBA_i, c.BOMBA_i) << "key '" << c.X << "' board " << c.SCHEMI_i;
    EXPECT_EQ(burnt(), Cells{}) << "key '" << c.X << "' board " << c.SCHEMI_i;
    EXPECT_EQ(unscripted_, 0);
  }
}

TEST_F(Bombs, TheCreatureKilledByTheBlast) {
  struct Case {
    int16_t VC_i, RITORNO_i;  // away through a teleport: points double
    const char* item;
    int16_t PUNTI;
    // The length includes the leading blank of a printed number: \" 200\" has 4 characters, giving
    // column 11.
    int column;  // of the words: 7 + the length of the points
    const char* words;
    int new_kind;
  };
  const Case cases[] = {
      {1, 0, "M", 200, 11, "  Mostro ucciso dalla bomba!", 2},
      {2, 1, "V", 300, 11, "  Vecchio ucciso dalla bomba!", 1},
  };
  for (const Case& c : cases) {
    Gioco& g = game();
    floor_board();
    vpc::cls();
    // The creature is put at column 16, row 7, inside this block. Its death is worth 100 points,
    // or 200 while RITORNO_i is 1, which takes the starting 100 to 200 or 300.
    g.CR_s = "M";  // blast columns 14..19, rows 4..8
    g.X_s = " ";
    g.BOMBA_i = 2;
    g.PUNTI_i = 100;
    g.RITORNO_i = c.RITORNO_i;
    g.TELETR_i = c.RITORNO_i == 1 ? 2 : 0;
    g.NN_i = 9;
    g.VC_i = c.VC_i;
    g.RMOS_i = 16;
    g.CMOS_i = 7;
    const std::vector<float> blast = flat_blast();
    draws_.assign(blast.begin(), blast.end());
    // The new creature: column 100, row 20, its kind.
    for (float d : {pick(100, 1, 196), pick(20, 1, 32), pick(c.new_kind, 1, 2)}) draws_.push_back(d);
    step_bomb_throw(g);
    const std::string label = std::string("kind ") + std::to_string(c.VC_i);
    EXPECT_EQ(cell_at(16, 7), c.item) << label;
    EXPECT_EQ(g.MORMOST_i, 0) << label;
    EXPECT_EQ(g.PUNTI_i, c.PUNTI) << label;
    EXPECT_EQ(g.NN_i, 0) << label;
    const std::string words = c.words;
    EXPECT_EQ(text_at(24, c.column, static_cast<int>(words.size())), words) << label;
    EXPECT_EQ(g.RMOS_i, 100) << label;
    EXPECT_EQ(g.CMOS_i, 20) << label;
    EXPECT_EQ(g.VC_i, c.new_kind) << label;
    EXPECT_EQ(g.CORPO2_s, c.new_kind == 1 ? "Mostro" : "Vecchio") << label;
    EXPECT_TRUE(draws_.empty()) << label;
  }
}

TEST_F(Bombs, TheLastBomb) {
  Gioco& g = game();
  g.CR_s = "P";
  g.X_s = " ";
  // One bomb left, so this throw brings the count to 0 and the message appears in the same step.
  g.BOMBA_i = 1;
  g.NN_i = 9;
  const std::vector<float> blast = flat_blast();
  draws_.assign(blast.begin(), blast.end());
  step_bomb_throw(g);
  EXPECT_EQ(g.BOMBA_i, 0);
  EXPECT_EQ(g.NN_i, 0);
  EXPECT_EQ(text_at(24, 11, 20), "    Bombe esaurite!!");
}

}  // namespace
}  // namespace bruvio72
