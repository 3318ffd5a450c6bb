// The hero's move: the probe rule, the hooks of what he touches, and the window paging.
#include "bruvio72/tests/play_fixture.h"
#include "bruvio72/tests/play_state.h"

namespace bruvio72 {
namespace {

using namespace testing;

using Move = testing::PlayTest;

// One pixel painted near a hero at (96, 16), the key pressed, and the outcome expected; {"M", 42,
// 2} paints (138, 18).
struct ProbePoint {
  const char* key;
  int dx, dy;   // the probe's point from (J, K)
  bool blocks;  // a blocking probe of this direction
  // What J and K gain when nothing stops him; a stopped move must leave both unchanged.
  int step_x, step_y;
};

// Rows with blocks false paint a point where a touch must not stop him, whatever the colour, so
// they guard against too wide a blocking test.
const ProbePoint kProbePoints[] = {
    {"M", 42, 2, true, 2, 0},    {"M", 42, 0, true, 2, 0},   {"M", 42, 14, true, 2, 0},  {"M", 42, 16, true, 2, 0},
    {"M", 42, 6, false, 2, 0},   {"K", -3, 2, true, -2, 0},  {"K", -3, 0, true, -2, 0},  {"K", -3, 14, true, -2, 0},
    {"K", -3, 16, true, -2, 0},  {"K", -3, 6, false, -2, 0}, {"P", 2, 18, true, 0, 2},   {"P", -1, 18, true, 0, 2},
    {"P", 38, 18, true, 0, 2},   {"P", 40, 18, true, 0, 2},  {"P", 20, 23, false, 0, 2}, {"H", 2, -2, true, 0, -2},
    {"H", 38, -2, true, 0, -2},  {"H", 40, -2, true, 0, -2}, {"H", -1, -2, true, 0, -2}, {"H", 15, -4, false, 0, -2},
    {"H", 10, -2, false, 0, -2},
};

TEST_F(Move, ProbeRuleOverAllSixteenColours) {
  floor_board();
  for (const ProbePoint& p : kProbePoints) {
    for (int colour = 0; colour < 16; ++colour) {
      // Clearing the screen leaves the single painted pixel as the only thing to touch, and
      // placing him again undoes the previous case's step.
      vpc::cls();
      place_hero(96, 16);
      set_window_origin(7, 11);
      vpc::pset(96 + p.dx, 16 + p.dy, colour);
      // The probes are sampled after the pixel is painted and before the move, since the move acts
      // on the sampled values.
      step_probes_and_cell(game());
      game().R_s = p.key;
      EXPECT_EQ(step_move(game()), Flow::Go);
      // Colours with neither bit 0 nor bit 1 (0, 4, 8, 12) never stop him.
      const bool stopped = p.blocks && (colour & 3) != 0;
      // Colour 5 at a blocking point gives 5 & 3 = 1, so J stays 96; colour 4 gives 0, so a move
      // right reaches 98.
      EXPECT_EQ(hero().J, stopped ? 96 : 96 + p.step_x) << p.key << " colour " << colour;
      EXPECT_EQ(hero().K, stopped ? 16 : 16 + p.step_y) << p.key << " colour " << colour;
      EXPECT_EQ(game().BLOC_i, stopped ? 1 : 0) << p.key << " colour " << colour;
      EXPECT_EQ(game().CR_s, p.key);
      // Cleared by hand so that a stop in this case cannot be read as one in the next.
      game().BLOC_i = 0;
    }
  }
}

// Position and window origin before the move, then the same four values after it, marked with a 2.
struct PageCase {
  const char* key;
  int16_t J, K, IN, HH;
  bool page;
  int16_t J2, K2, IN2, HH2;
};

// Each direction is tried at its limit and one step short of it. Going right, 254 still steps to
// 256, and only a move begun at 256 turns the page. The way back is not a mirror image: right
// lands on J 0, left lands on 260.
TEST_F(Move, PageChanges) {
  floor_board();
  const PageCase cases[] = {
      {"M", 256, 16, 0, 0, true, 0, 16, 7, 0},  {"M", 254, 16, 0, 0, false, 256, 16, 0, 0},
      {"K", 16, 16, 7, 0, true, 260, 16, 0, 0}, {"K", 18, 16, 7, 0, false, 16, 16, 7, 0},
      {"P", 96, 160, 0, 0, true, 96, 0, 0, 11}, {"P", 96, 158, 0, 0, false, 96, 160, 0, 0},
      {"H", 96, 0, 0, 11, true, 96, 160, 0, 0}, {"H", 96, 2, 0, 11, false, 96, 0, 0, 11},
  };
  for (const PageCase& c : cases) {
    vpc::cls();
    place_hero(c.J, c.K);
    set_window_origin(c.IN, c.HH);
    // The cell depends on the window origin as well as the pixel position, so it is derived after
    // both are set.
    derive_hero_cell();
    game().VISUA_i = 1;  // a redraw earlier in the game, after the window stood
    game().R_s = c.key;
    const Flow flow = step_move(game());
    EXPECT_EQ(flow, c.page ? Flow::PageChange : Flow::Go) << c.key << " " << c.J << "," << c.K;
    EXPECT_EQ(hero().J, c.J2) << c.key << " " << c.J << "," << c.K;
    EXPECT_EQ(hero().K, c.K2) << c.key << " " << c.J << "," << c.K;
    EXPECT_EQ(hero().IN, c.IN2) << c.key << " " << c.J << "," << c.K;
    EXPECT_EQ(hero().HH, c.HH2) << c.key << " " << c.J << "," << c.K;
    // A page turn resets this flag to 0, while an ordinary step leaves the 1 set above.
    EXPECT_EQ(game().VISUA_i, c.page ? 0 : 1) << c.key << " " << c.J << "," << c.K;
  }
}

TEST_F(Move, BlockedAtThePageEdgeStaysOnThePage) {
  place_hero(256, 16);
  // J 256 would turn the page on a free move right; with this probe blocking, the stop wins and
  // the origin stays 0.
  set_probe(game().GIG4_i, true);
  game().R_s = "M";
  EXPECT_EQ(step_move(game()), Flow::Go);
  EXPECT_EQ(hero().J, 256);
  EXPECT_EQ(hero().IN, 0);
}

struct HookCase {
  const char* code;
  bool touched;
  const char* left_behind;  // the cell ahead afterwards
  const char* VVV;
  int16_t MANG;
  Flow flow;
};

// Each code is tried with the probe touched and untouched, because the code in the cell ahead must
// do nothing by itself. Only "t" is removed when touched; "B" and "T" stay on the board.
TEST_F(Move, HooksOfTheCellAheadToTheRight) {
  const HookCase cases[] = {
      {"B", true, "B", "", 13, Flow::Go},   {"B", false, "B", "", 0, Flow::Go}, {"T", true, "T", "T", 0, Flow::Go},
      {"T", false, "T", "", 0, Flow::Go},   {"t", true, " ", "t", 0, Flow::Go}, {"t", false, "t", "", 0, Flow::Go},
      {"U", true, "U", "", 0, Flow::Leave}, {"U", false, "U", "", 0, Flow::Go},
  };
  for (const HookCase& c : cases) {
    floor_board();
    // The same game object serves all the cases, so results of the previous one are cleared first.
    game().VVV_s.clear();
    game().MANG_i = 0;
    game().HD_i = 0;
    place_hero(96, 16);
    derive_hero_cell();  // cell (3, 2)
    put_cell(4, 2, c.code);
    set_probe(game().GIG8_i, c.touched);
    game().R_s = "M";
    EXPECT_EQ(step_move(game()), c.flow) << c.code;
    EXPECT_EQ(cell_at(4, 2), c.left_behind) << c.code;
    EXPECT_EQ(game().VVV_s, c.VVV) << c.code;
    EXPECT_EQ(game().MANG_i, c.MANG) << c.code;
    EXPECT_EQ(game().HD_i, c.MANG == 13 ? 1 : 0) << c.code;
  }
}

TEST_F(Move, ExitOnlyToTheRight) {
  const std::pair<const char*, std::pair<int, int>> moves[] = {{"K", {-1, 0}}, {"P", {0, 1}}, {"H", {0, -1}}};
  for (auto [key, offset] : moves) {
    floor_board();
    place_hero(96, 32);
    derive_hero_cell();
    put_cell(hero().JJ + offset.first, hero().KK + offset.second, "U");
    // All three probes are set, so whichever one a key consults reports a touch and "U" still must
    // not end the play.
    for (Probe* p : {&game().GIG6_i, &game().GIG12_i, &game().GIG10_i}) set_probe(*p, true);
    game().R_s = key;
    EXPECT_NE(step_move(game()), Flow::Leave) << key;
  }
}

TEST_F(Move, RandomTeleportAboveTheWindowIsTakenWithoutAnErase) {
  floor_board();
  place_hero(96, 0);
  M.HH_i = 11;
  derive_hero_cell();  // the top row of the window
  // One row above the window's top row, so the move that takes the code also turns the page.
  put_cell(hero().JJ, hero().KK - 1, "t");
  set_probe(game().GIG10_i, true);
  game().R_s = "H";
  EXPECT_EQ(step_move(game()), Flow::PageChange);
  EXPECT_EQ(game().VVV_s, "t");
}

TEST_F(Move, EndOfMoveDrawsTheDotAndTheLevelDigit) {
  floor_board();
  place_hero(96, 16);
  M.IN_i = 91;
  set_sound_off(true);
  step_probes_and_cell(game());
  EXPECT_EQ(hero().JJ, 94);
  EXPECT_EQ(hero().KK, 2);
  game().R_s = "P";
  step_end_of_move(game());
  // The dot's place follows the board cell: column 94 and row 2 give pixel (489, 22). Window
  // origin 91 is what moves the hero from column 3 to 94.
  EXPECT_EQ(vpc::point(2 * 94 + 301, 2 + 20), 14);
  EXPECT_EQ(game().C_i, 1);  // K 16 is a multiple of 4: the first walk frame
  EXPECT_EQ(game().MOVIE_i, 0);

  // The first move of a game erases the dot of the cell the last game left.
  game().R_s = "";
  step_move(game());
  EXPECT_EQ(vpc::point(2 * 94 + 301, 2 + 20), 0);
}

TEST_F(Move, TakingACellLeavesFloor) {
  floor_board();
  set_hero_cell(10, 5);
  // SCAMBIO takes the row offset first and the column offset second, the reverse of the column,
  // row order of put_cell: {0, 1} reaches (11, 5) from (10, 5).
  const std::pair<std::pair<int16_t, int16_t>, std::pair<int, int>> sides[] = {
      {{0, 1}, {11, 5}}, {{0, -1}, {9, 5}}, {{1, 0}, {10, 6}}, {{-1, 0}, {10, 4}}};
  for (auto [offsets, target] : sides) {
    put_cell(target.first, target.second, "2");
    std::string VVV_s;
    SCAMBIO(VVV_s, offsets.first, offsets.second);
    EXPECT_EQ(VVV_s, "2");
    EXPECT_EQ(cell_at(target.first, target.second), " ");
  }
  // Beyond the board: the empty code, and nothing written.
  M.JJ_i = 196;
  // Starts non-empty to prove that the call overwrites it; from column 196 the target is column
  // 197.
  std::string VVV_s = "x";
  SCAMBIO(VVV_s, 0, 1);
  EXPECT_EQ(VVV_s, "");
}

}  // namespace
}  // namespace bruvio72
