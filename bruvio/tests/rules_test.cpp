// The title's keys, the deaths, the toilet, the creature's touch and the window paging.
#include "bruvio/procedures.h"
#include "bruvio/tests/play_fixture.h"
#include "platform/sound/speaker.h"

namespace bruvio::testing {
namespace {

TEST(TitleKeys, AsTheStageAndTheHalfAllow) {
  struct Case {
    const char* key;
    bool first_half;
    int16_t CL_i;
    bool ends;
    double hz, ticks;
    int16_t UU_i, GE_i, EXTR_i;  // after the key, from 0, 0, 0
  };
  const Case cases[] = {
      {"p", true, 0, true, 3000, 0.4, 350, 0, 0}, {"p", false, 0, true, 3000, 0.3, 350, 0, 0},
      {"e", true, 0, true, 2500, 0.4, 0, 0, 30},  {"e", false, 1, true, 3000, 0.3, 0, 0, 30},
      {"s", true, 0, false, 0, 0, 0, 0, 0},       {"c", false, 0, false, 0, 0, 0, 0, 0},
      {"s", true, 1, true, 2500, 0.4, 0, 1, 0},   {"c", false, 1, true, 3000, 0.4, 0, 2, 0},
      {"P", true, 0, false, 0, 0, 0, 0, 0},       {"\x1b", true, 1, false, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    int16_t UU = 0, GE = 0, EXTR = 0;
    const TitleKey k = title_key(c.key, c.first_half, c.CL_i, UU, GE, EXTR);
    EXPECT_EQ(k.ends_stage, c.ends) << c.key << " " << c.CL_i;
    EXPECT_EQ(k.hz, c.hz) << c.key;
    EXPECT_EQ(k.ticks, c.ticks) << c.key;
    EXPECT_EQ(UU, c.UU_i) << c.key;
    EXPECT_EQ(GE, c.GE_i) << c.key;
    EXPECT_EQ(EXTR, c.EXTR_i) << c.key;
  }
}

using RulesTest = PlayTest;

TEST_F(RulesTest, TheGreenWallKillsByIndigestionInThePassItIsTouched) {
  put(4, 2, 'B');
  run("", 1);
  EXPECT_EQ(run(kRight, 20), Flow::Death);
  EXPECT_NE(text_row(23).find("Indigestione!!! muro verde!!!"), std::string::npos) << text_row(23);
}

TEST_F(RulesTest, HungerAtTheLimitStarvesAndAWallCostsNoHunger) {
  put(4, 2, '1');
  run("", 1);
  run(kRight, 10);  // up to the wall
  const int16_t before = g().FAME_i;
  run(kRight, 5);
  EXPECT_EQ(g().FAME_i, before);
  g().FAME_i = 1499;  // beginner: the limit is 1500
  EXPECT_EQ(run("x", 1), Flow::Death);
}

TEST_F(RulesTest, ToiletUsedWithReadyBowelsOrStrainedAtWhileConstipated) {
  for (const int ready : {1, 0}) {
    SCOPED_TRACE(ready);
    g().J_i = 96;
    g().K_i = 16;
    g().CONTR_i = 0;
    g().GOL_i = 0;
    g().PUP_i = 0;
    g().STIT_i = static_cast<int16_t>(ready);
    g().MANG_i = 3;
    put(4, 2, '6');
    run("", 1);
    run(kRight, 12);
    if (ready == 1) {
      EXPECT_EQ(at(4, 2), ' ');
      EXPECT_EQ(g().MANG_i, 0);
      EXPECT_EQ(g().STIT_i, 0);
    } else {
      EXPECT_EQ(at(4, 2), '6');
      EXPECT_EQ(g().GOL_i, 1);
      const int16_t j = g().J_i;
      run(kLeft, 20);  // the keys are frozen while he waits
      EXPECT_EQ(g().J_i, j);
    }
  }
}

TEST_F(RulesTest, TheStrainingToneLastsSixTicksToTheRightInTheLaterBuildOnly) {
  struct Case {
    Build build;
    const char* move;  // the move key's last character
    int dx, dy;
    double ticks;
  };
  const Case cases[] = {{Build::Later, "M", 1, 0, 6},  {Build::Later, "K", -1, 0, 3},  {Build::Later, "P", 0, 1, 3},
                        {Build::Later, "H", 0, -1, 3}, {Build::Earlier, "M", 1, 0, 3}, {Build::Earlier, "K", -1, 0, 3}};
  g().SOU_i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.move) + (c.build == Build::Earlier ? " earlier" : " later"));
    set_build(c.build);
    g().JJ_i = 3;
    g().KK_i = 2;
    g().J_i = 96;
    g().K_i = 16;
    g().STIT_i = 0;
    g().GOL_i = 0;
    put(3 + c.dx, 2 + c.dy, '6');
    // The touch probe of every side set, both words (the up move's toilet test reads the second).
    for (Probe* probe : {&g().GIG8_i, &g().GIG6_i, &g().GIG12_i, &g().GIG10_i}) *probe = {1, 1, 1, 1};
    g().R_s = c.move;
    step_move(g());
    const vpc::SoundSpan last = machine_.speaker().timeline().back();
    EXPECT_EQ(last.frequency_hz, 38);
    EXPECT_NEAR(static_cast<double>(last.duration_ns), c.ticks * 1e9 / vpc::kClockTicksPerSecond, 1e6);
    EXPECT_EQ(g().GOL_i, 1);
    put(3 + c.dx, 2 + c.dy, ' ');
  }
  set_build(Build::Later);
}

TEST_F(RulesTest, TheCreaturesTouchHurtsKillsOrIsKilled) {
  struct Case {
    int16_t immune, hunger;
    Flow flow;
    int16_t hunger_after, points;
    char corpse;
  };
  const Case cases[] = {{0, 600, Flow::EndPass, 900, 0, ' '},
                        {0, 700, Flow::EndPass, 1000, 0, ' '},  // exactly 1000 does not kill
                        {0, 701, Flow::Death, 1001, 0, ' '},
                        {1, 701, Flow::EndPass, 701, 100, '8'}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hunger);
    fill_board(' ');
    // The monster shut in on the hero's own cell (3, 2), having stepped there from (3, 3).
    shut_creature_in(3, 2);
    g().VC_i = 1;
    g().RCON_i = 3;
    g().CCON_i = 3;
    g().SU_i = 1;
    g().J_i = 96;
    g().K_i = 16;
    g().IMM_i = c.immune;
    g().FAME_i = c.hunger;
    g().PUNTI_i = 0;
    EXPECT_EQ(step_creature(g()) == Flow::Death ? Flow::Death : Flow::EndPass, c.flow);
    EXPECT_EQ(g().FAME_i, c.hunger_after);
    EXPECT_EQ(g().PUNTI_i, c.points);
    if (c.corpse == '8') { EXPECT_EQ(at(3, 2), '8'); }
  }
}

TEST_F(RulesTest, TheOverviewModeComesWithTheFirstPassAndKeepsItsMapAsItWasLeft) {
  // Chosen at the title: the first pass enters the overview mode, its key is lost.
  g().GE_i = 2;
  run(kRight, 1);
  EXPECT_EQ(g().SCH_i, 1);
  EXPECT_EQ(g().GE_i, 0);
  EXPECT_EQ(g().J_i, 96);
  EXPECT_EQ(vpc::screen_mode(), vpc::Mode::Ega640);
  EXPECT_EQ(text_row(2).substr(52, 14), "Schema globale");
  EXPECT_EQ(text_row(19).substr(51, 9 + g().CORPO_s.size()), "Distanza " + g().CORPO_s);
  vpc::pset(400, 30, 13);  // a dot on the map
  run("g", 1);
  EXPECT_EQ(g().SCH_i, 0);
  EXPECT_EQ(vpc::screen_mode(), vpc::Mode::Ega320);
  run("s", 1);
  EXPECT_EQ(g().SCH_i, 1);
  EXPECT_EQ(vpc::point(400, 30), 13);  // the map as captured when it was left
}

TEST_F(RulesTest, WalkingOutOfTheWindowPagesAndTheFirstColumnLosesItsItems) {
  put(8, 2, '2');  // first column of the next page
  put(9, 2, '1');  // a wall stays
  run("", 1);
  g().J_i = 256;
  run(kRight, 1);
  EXPECT_EQ(g().IN_i, 7);
  EXPECT_EQ(g().J_i, 0);
  EXPECT_EQ(at(8, 2), ' ');
  EXPECT_EQ(at(9, 2), '1');
}

}  // namespace
}  // namespace bruvio::testing
