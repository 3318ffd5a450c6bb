// The hero takes the item ahead from every side, and each item does what it does.
#include "bruvio/tests/play_fixture.h"

namespace bruvio::testing {
namespace {

using TakeTest = PlayTest;

struct Side {
  const char* name;
  const std::string* key;
  int dx, dy;
};

TEST_F(TakeTest, TheItemAheadIsTakenFromEverySide) {
  const Side sides[] = {{"right", &kRight, 1, 0}, {"left", &kLeft, -1, 0}, {"down", &kDown, 0, 1}, {"up", &kUp, 0, -1}};
  for (const Side& side : sides) {
    SCOPED_TRACE(side.name);
    // The hero stands on cell (3, 2) of the first page; the rice lies next to him.
    g().J_i = 96;
    g().K_i = 16;
    g().IN_i = 0;
    g().HH_i = 0;
    g().PUNTI_i = 0;
    g().MANG_i = 0;
    g().CONTR_i = 0;
    // From below he starts a cell further off: the first pass captures its probes before
    // the window is drawn, so the first step is tested against a blank screen.
    if (side.dy == -1) g().K_i = 48;
    const int column = 3 + side.dx, row = side.dy == -1 ? 2 : 2 + side.dy;
    put(column, row, '2');
    run("", 1);  // draws the window and captures the probes
    ASSERT_EQ(run(*side.key, 12), Flow::EndPass);
    EXPECT_EQ(at(column, row), ' ');
    EXPECT_EQ(g().PUNTI_i, 20);
    EXPECT_EQ(g().MANG_i, 2);
  }
}

struct Effect {
  char code;
  int points, fill, hunger;  // hunger after the pass (effects, then +1 for the unblocked pass)
  int16_t bowels;
  const char* message;
  int column;
};

TEST_F(TakeTest, EachItemHasItsEffect) {
  const Effect effects[] = {
      {'0', 60, 4, 1, 0, "Torta ", 13},
      {'2', 20, 2, 301, 0, "Riso  ", 13},
      {'3', 40, 3, 151, 0, "Pesce ", 13},
      {'5', 30, 1, 251, 1, "Frutta", 13},
      {'4', 30, 0, -1, 0, "Immunizzazione!!!", 23},
      {'/', -50, 4, -1, 0, "Escremento!!!", 23},
  };
  for (const Effect& e : effects) {
    SCOPED_TRACE(std::string(1, e.code));
    g().PUNTI_i = 0;
    g().MANG_i = 0;
    g().FAME_i = 500;
    g().IMM_i = 0;
    g().STIT_i = 0;
    g().VVV_s.assign(1, e.code);
    g().EXTR_i = 0;
    step_effects(g());
    EXPECT_EQ(g().PUNTI_i, e.points);
    EXPECT_EQ(g().MANG_i, e.fill);
    if (e.hunger >= 0) { EXPECT_EQ(g().FAME_i, e.hunger - 1); }
    if (e.code == '/') { EXPECT_EQ(g().FAME_i, 700); }
    EXPECT_EQ(g().STIT_i, e.bowels);
    EXPECT_EQ(g().IMM_i, e.code == '4' ? 1 : 0);
    EXPECT_EQ(text_row(23).substr(static_cast<std::size_t>(e.column - 1), std::string(e.message).size()), e.message);
  }
}

TEST_F(TakeTest, TheExpertBonusIsAddedToFoodButNotTakenFromExcrement) {
  g().EXTR_i = 30;
  for (const auto& [code, points] : {std::pair{'0', 90}, std::pair{'/', -50}}) {
    g().PUNTI_i = 0;
    g().VVV_s.assign(1, code);
    step_effects(g());
    EXPECT_EQ(g().PUNTI_i, points) << code;
  }
}

}  // namespace
}  // namespace bruvio::testing
