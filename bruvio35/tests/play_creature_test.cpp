// The creature's walk, drawing and contact, the immunity clock, the generator's cells and the
// sleep schedule.
#include <set>

#include "bruvio35/tests/play_fixture.h"

namespace bruvio35 {
namespace {

using Creature = testing::PlayTest;

TEST_F(Creature, WalksOntoTheWalkableCodesOnly) {
  // Boxed in by one code on all eight sides: it moves only onto the walkable ones.
  const std::string walkable = "/ 2346A*)(+-'";
  for (const char* code :
       {"/", " ", "2", "3", "4", "6", "A", "*", ")", "(", "+", "-", "'", "1", "B", "0", "5", ".", ",", "8", "9"}) {
    // Laying the whole board again removes the ring and whatever the previous code's step left
    // behind.
    walls_board();
    for (int x = 49; x <= 51; ++x)
      for (int y = 9; y <= 11; ++y) put(x, y, code);
    // The loops above filled the centre too, so it can only be turned back to floor after them.
    put(50, 10, " ");
    game().RMOS_i = 50;
    game().CMOS_i = 10;
    step_creature(game());
    // A step may change just one coordinate, so a difference in either counts as a move.
    const bool moved = game().RMOS_i != 50 || game().CMOS_i != 10;
    // Each code is one character, so find on the string tests membership; the blank is in the
    // string, so floor counts as walkable.
    EXPECT_EQ(moved, walkable.find(code) != std::string::npos) << "code " << code;
    if (moved) {
      // Whatever stood there is gone: floor or, one time in fifty, excrement.
      const std::string& now = at(game().RMOS_i, game().CMOS_i);
      EXPECT_TRUE(now == " " || now == "/") << code;
      // RCON_i and CCON_i keep the cell the creature came from, here the centre.
      EXPECT_EQ(game().RCON_i, 50);
      EXPECT_EQ(game().CCON_i, 10);
    }
  }
}

// A contact raises FAME_i by 300: 700 becomes 1000 and play goes on, while the next contact,
// starting from 1000, returns Flow::Leave. With IMM_i at 1 the contact adds 100 points and 2200 to
// MAM_i instead, and the creature's cell turns to "8".
TEST_F(Creature, ContactCostsHungerThenKillsAndAnImmuneHeroKillsIt) {
  walls_board();
  corridor(2, 2, 10);
  // The creature one cell right of the hero's window cell, boxed in by walls.
  game().RMOS_i = 3;
  game().CMOS_i = 2;
  game().RCON_i = 2;
  game().CCON_i = 2;
  game().VC_i = 1;
  put(2, 2, "1");
  put(4, 2, "1");
  // Called for JN_i and KN_i, which it derives from the creature's cell: column 3 gives 96 and row
  // 2 gives 16, the same position new_game gives the hero.
  step_creature(game());
  ASSERT_EQ(game().JN_i, 96);
  ASSERT_EQ(game().KN_i, 16);
  game().FAME_i = 700;
  EXPECT_EQ(step_contact(game()), Flow::Go);
  EXPECT_EQ(game().FAME_i, 1000) << "1000 does not kill";
  // Raised first, so that the 0 read afterwards shows that the fatal contact cleared it.
  set_replay_flag(1);
  EXPECT_EQ(step_contact(game()), Flow::Leave);
  EXPECT_EQ(replay_flag(), 0);

  game().FAME_i = 0;
  game().IMM_i = 1;
  game().MAM_i = 30000;
  game().PUNTI_i = 10;
  EXPECT_EQ(step_contact(game()), Flow::Go);
  EXPECT_EQ(at(3, 2), "8");
  EXPECT_EQ(game().PUNTI_i, 110);
  EXPECT_EQ(game().MAM_i, 32200);
  EXPECT_EQ(game().VC_i, 1);
  EXPECT_EQ(at(game().RMOS_i, game().CMOS_i), " ") << "a new creature on floor";
}

// With AUM486_i at 0, a MAM_i of 3 takes 3 x 2 = 6 calls of step_creature to run out. The counter
// is then loaded again with a value from 2050 to 3349, so it is not left at 0 when IMM_i drops.
TEST_F(Creature, ImmunityClockAndItsEnd) {
  game().IMM_i = 1;
  game().MAM_i = 3;
  game().AUM486_i = 0;
  int passes = 0;
  // The limit of 100 keeps a clock that never runs out from hanging the test; the count check
  // fails instead.
  while (game().IMM_i == 1 && passes < 100) {
    step_creature(game());
    ++passes;
  }
  EXPECT_EQ(passes, 6) << "one unit every two passes";
  EXPECT_EQ(game().AM_i, 0);
  EXPECT_GE(game().MAM_i, 2050);
  EXPECT_LE(game().MAM_i, 3349);
}

// Items pile up on one open board, and only the final board is scanned. The fixed seed makes each
// run draw the same numbers.
TEST_F(Creature, GeneratorKeepsEachKindInItsColumnsAndOnFreeCells) {
  for (int x = 1; x <= shared::kBoardColumns; ++x)
    for (int y = 1; y <= shared::kBoardRows; ++y) put(x, y, " ");
  put(5, 5, "1");
  speed_factor(180);
  game().UU_i = 0;
  game().EXTR_i = 0;
  vpc::randomize(7);
  for (int pass = 0; pass < 40000; ++pass) step_generator(game());
  std::set<char> placed;
  for (int x = 1; x <= shared::kBoardColumns; ++x)
    for (int y = 1; y <= shared::kBoardRows; ++y) {
      const std::string& code = at(x, y);
      if (code == " ") continue;
      placed.insert(code[0]);
      const std::string where = code + " at " + std::to_string(x) + "," + std::to_string(y);
      EXPECT_LE(y, 32) << where;
      if (code == "5") { EXPECT_LE(x, 190) << where; }
      if (code == "0") { EXPECT_TRUE(x >= 100 && x <= 195) << where; }
      if (code == ".") { EXPECT_TRUE(x >= 160 && x <= 195) << where; }
      if (code == "+") { EXPECT_LE(x, 136) << where; }
      if (code == ")" || code == "(") { EXPECT_TRUE(x >= 30 && x <= 195) << where; }
    }
  EXPECT_EQ(at(5, 5), "1") << "a wall is never replaced";
  // The column checks say nothing about a kind that never appeared, so each of the fourteen must
  // be found at least once.
  for (char kind : std::string("234.0,-+)(*'56")) EXPECT_TRUE(placed.count(kind)) << kind;
}

TEST_F(Creature, DeepSleepStopsTheGenerator) {
  game().RALOG_i = 1;
  speed_factor(-30);
  for (int pass = 0; pass < 2000; ++pass) step_generator(game());
  for (int x = 1; x <= shared::kBoardColumns; ++x)
    for (int y = 1; y <= shared::kBoardRows; ++y) ASSERT_EQ(at(x, y), "1");
}

struct SleepCase {
  int16_t ALM486, MOVIE, RALOG;  // before the pass's +1
  const char* R;
  int16_t MOVIE_after, RALOG_after;
};

// With ALM486_i at 0, MOVIE_i reaching 1740 sets RALOG_i to 1, and the next pass goes back to 1500
// instead of 1741, so the count circles while he sleeps. With 34 the two limits are 1944 and 1296.
// A key clears RALOG_i only above the lower limit: 1500 becomes 1501 and wakes him, 1499 becomes
// 1500 and does not.
TEST_F(Creature, SleepSchedule) {
  const SleepCase cases[] = {
      {0, 1098, 0, "", 1099, 0},  {0, 1739, 0, "", 1740, 1},  {0, 1740, 1, "", 1500, 1},  {0, 1500, 1, "M", 1501, 0},
      {0, 1499, 1, "M", 1500, 1},  // a key wakes only after 1500
      {34, 1739, 0, "", 1740, 0}, {34, 1943, 0, "", 1944, 1}, {34, 1944, 1, "", 1296, 1}, {34, 1296, 1, "M", 1297, 0},
  };
  for (const SleepCase& c : cases) {
    game().ALM486_i = c.ALM486;
    game().MOVIE_i = c.MOVIE;
    game().RALOG_i = c.RALOG;
    game().R_s = c.R;
    step_idle_and_sleep(game());
    EXPECT_EQ(game().MOVIE_i, c.MOVIE_after) << c.ALM486 << " " << c.MOVIE << " " << c.R;
    EXPECT_EQ(game().RALOG_i, c.RALOG_after) << c.ALM486 << " " << c.MOVIE << " " << c.R;
  }
}

}  // namespace
}  // namespace bruvio35
