// The hero's step read from the shipped pictures on the screen: what blocks, what is taken,
// the green wall and the toilet, from every side; and the window paging.
#include "bruvio35/tests/play_fixture.h"

namespace bruvio35 {
namespace {

using Movement = testing::PlayTest;

struct SideCase {
  const char* key;
  int column, row;  // the cell ahead of the hero at cell (3, 2)
  int dj, dk;       // his step
};

constexpr SideCase kSides[] = {{"M", 4, 2, 2, 0}, {"K", 2, 2, -2, 0}, {"P", 3, 3, 0, 2}, {"H", 3, 1, 0, -2}};

class Scene : public Movement {
 protected:
  // Floor around the hero at (3, 2), one code ahead, the window drawn and the probes captured.
  void ahead(const SideCase& side, const std::string& code) {
    walls_board();
    corridor(2, 2, 4);
    put(3, 1, " ");
    put(3, 3, " ");
    put(side.column, side.row, code);
    game().J_i = 96;
    game().K_i = 16;
    game().VVV_s.clear();
    game().BLOC_i = 0;
    redraw_and_capture();
    game().R_s = side.key;
  }
  // Full passes of the hero's part with the move key, until he takes something, starts a wait
  // or is refused (at most `limit`); whether the last move was refused.
  bool walk(int limit = 8) {
    for (int n = 0; n < limit; ++n) {
      step_move(game());
      const bool refused = game().BLOC_i == 1;
      if (!game().VVV_s.empty() || game().GOL_i == 1 || refused) return refused;
      step_probes_and_cell(game());
      step_end_of_move(game());
    }
    return false;
  }
};

TEST_F(Scene, TheFourteenItemsAreTakenFromEverySide) {
  for (const SideCase& side : kSides)
    for (const char* code : {"'", "(", ")", "*", "+", ",", "-", ".", "/", "0", "2", "3", "4", "5"}) {
      ahead(side, code);
      walk();
      EXPECT_EQ(game().VVV_s, code) << side.key << " " << code;
      EXPECT_EQ(at(side.column, side.row), " ") << side.key << " " << code;
    }
}

TEST_F(Scene, WallsAndDeadCreaturesStopTheHeroAndAreNotTaken) {
  for (const SideCase& side : kSides)
    for (const char* code : {"1", "A", "B", "8", "9", " "}) {
      ahead(side, code);
      game().MANG_i = 0;
      game().HD_i = 0;
      const bool refused = walk();
      const bool floor = std::string(code) == " ";
      EXPECT_EQ(game().VVV_s, "") << side.key << " " << code;
      EXPECT_EQ(refused, !floor) << side.key << " " << code;
      // Refused within a few pixels: he never enters the cell ahead.
      if (!floor) {
        EXPECT_LE(std::abs(game().J_i - 96), 6) << side.key << " " << code;
        EXPECT_LE(std::abs(game().K_i - 16), 2) << side.key << " " << code;
      }
      // Touching the green wall fills the stomach to the indigestion.
      const bool green = std::string(code) == "B";
      EXPECT_EQ(game().MANG_i, green ? 13 : 0) << side.key;
      EXPECT_EQ(game().HD_i, green ? 1 : 0) << side.key;
    }
}

struct ToiletCase {
  int16_t MANG, STIT;
  bool toilet_left;
  int16_t MANG_after, STIT_after, NIENT, GOL;
};

TEST_F(Scene, ToiletFromEverySide) {
  const ToiletCase cases[] = {
      {0, 0, false, 0, 0, 1, 0},  // empty stomach: the toilet is gone, energy lost
      {2, 1, false, 0, 0, 0, 0},  // bowels ready: emptied
      {3, 0, true, 3, 0, 0, 1},   // constipated: the wait starts, the toilet stays
  };
  for (const SideCase& side : kSides)
    for (const ToiletCase& c : cases) {
      ahead(side, "6");
      game().MANG_i = c.MANG;
      game().STIT_i = c.STIT;
      game().HG_i = static_cast<int16_t>(43 + c.MANG);
      game().NIENT_i = game().GOL_i = 0;
      walk();
      const std::string trace = std::string(side.key) + " MANG " + std::to_string(c.MANG);
      EXPECT_EQ(at(side.column, side.row), c.toilet_left ? "6" : " ") << trace;
      EXPECT_EQ(game().MANG_i, c.MANG_after) << trace;
      EXPECT_EQ(game().STIT_i, c.STIT_after) << trace;
      EXPECT_EQ(game().NIENT_i, c.NIENT) << trace;
      EXPECT_EQ(game().GOL_i, c.GOL) << trace;
      if (c.GOL == 1) {
        EXPECT_NE(text_row(24).find("Stitico !!"), std::string::npos) << trace;
        // Pushed back up on the way down, and the toilet still blocks.
        if (std::string(side.key) == "P") { EXPECT_LE(game().K_i, 16); }
      }
    }
}

TEST_F(Scene, EmptyingEatsTheFillGaugeFromItsEnd) {
  ahead(kSides[0], "6");
  game().MANG_i = 5;
  game().STIT_i = 1;
  game().HG_i = 48;
  vpc::locate(13, 43);
  vpc::print(std::string(5, '\xDB'));
  walk();
  EXPECT_EQ(game().MANG_i, 0);
  EXPECT_EQ(text_row(13).substr(42, 6), std::string(6, ' '));
  EXPECT_EQ(game().LG_i, 0);
  EXPECT_EQ(game().BLOC_i, 0) << "the emptied toilet no longer blocks";
}

struct PageCase {
  const char* key;
  int16_t J, K, IN, HH;
  bool page;
  int16_t J2, K2, IN2, HH2;
};

TEST_F(Movement, PagingOnEverySide) {
  const PageCase cases[] = {
      {"M", 256, 16, 0, 0, true, 0, 16, 7, 0},  {"M", 254, 16, 0, 0, false, 256, 16, 0, 0},
      {"K", 16, 16, 7, 0, true, 260, 16, 0, 0}, {"K", 18, 16, 7, 0, false, 16, 16, 7, 0},
      {"P", 96, 160, 0, 0, true, 96, 0, 0, 11}, {"P", 96, 158, 0, 0, false, 96, 160, 0, 0},
      {"H", 96, 0, 0, 11, true, 96, 160, 0, 0}, {"H", 96, 2, 0, 11, false, 96, 0, 0, 11},
  };
  for (const PageCase& c : cases) {
    new_game();
    game().J_i = c.J;
    game().K_i = c.K;
    game().IN_i = c.IN;
    game().HH_i = c.HH;
    game().R_s = c.key;
    const float zj = game().ZJ_f;
    EXPECT_EQ(step_move(game()), c.page ? Flow::PageChange : Flow::Go) << c.key << c.J << "," << c.K;
    EXPECT_EQ(game().J_i, c.J2) << c.key;
    EXPECT_EQ(game().K_i, c.K2) << c.key;
    EXPECT_EQ(game().IN_i, c.IN2) << c.key;
    EXPECT_EQ(game().HH_i, c.HH2) << c.key;
    if (c.page && std::string(c.key) == "K") { EXPECT_FLOAT_EQ(game().ZJ_f, zj - 0.1095f - 0.3f); }
  }
}

TEST_F(Movement, ProbeRuleOverTheSixteenColours) {
  // Bits 0 and 1 block and take; upward, the toilet is seen through bits 2 and 3 alone.
  for (int colour = 0; colour < 16; ++colour) {
    vpc::pset(100, 100, colour);
    Probe probe{};
    sample_probe(probe, 100, 100);
    EXPECT_EQ(probe_set(probe), (colour & 3) != 0) << colour;
    EXPECT_EQ(probe_set_high(probe), (colour & 12) != 0) << colour;
  }
  Probe off{};
  sample_probe(off, 100, -2);
  EXPECT_FALSE(probe_set(off));
}

TEST_F(Movement, EndOfTheHerosPartAndTheLevelMessage) {
  game().J_i = 96;
  game().K_i = 16;
  game().IN_i = 91;
  step_probes_and_cell(game());
  EXPECT_EQ(game().JJ_i, 94);
  game().IN_i = 94;
  step_probes_and_cell(game());
  EXPECT_EQ(game().JJ_i, 97);
  EXPECT_NE(text_row(24).find("Livello 2"), std::string::npos);
  game().K_i = -2;  // pushed back from the window's top row: INT(-2 / 16) is -1
  game().HH_i = 11;
  step_probes_and_cell(game());
  EXPECT_EQ(game().KK_i, 11);
  game().R_s = "x";  // not a move key: a full pass all the same
  game().MOVIE_i = 500;
  step_end_of_move(game());
  EXPECT_EQ(game().MOVIE_i, 0);
  EXPECT_EQ(vpc::point(307, 22), 14) << "the hero's dot starts at (307, 22)";
}

}  // namespace
}  // namespace bruvio35
