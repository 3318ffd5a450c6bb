// The toilet's three cases and its wait; the creature's walk, contact and kill; the immunity clock.
#include "bruvio72/play/creature.h"
#include "bruvio72/play/gioco.h"
#include "bruvio72/play/items.h"
#include "bruvio72/procedures.h"
#include "bruvio72/tests/play_helpers.h"
#include "bruvio72/tests/play_state.h"

namespace bruvio72 {
namespace {

using namespace testing;

class Toilet : public testing::NeedsTest {
 protected:
  void SetUp() override {
    NeedsTest::SetUp();
    hero_on_open_floor();  // the toilet stands to the right, at (4, 2)
    put_cell(4, 2, "6");
    game().PARO_s = "Stitico !! Mangia frutta o verdura!!!                 ";
    set_items_on_board(5);
  }
};

TEST_F(Toilet, OnAnEmptyStomachItGoesAndCostsEnergy) {
  Gioco& g = game();
  g.STIT_i = 0;
  g.FAME_i = 100;
  draw_window();  // the toilet on the screen, beside the hero
  move("M");
  EXPECT_EQ(cell_at(4, 2), " ");
  EXPECT_EQ(g.NIENT_i, 1);
  EXPECT_EQ(g.GOL_i, 0);
  step_toilet_message(g);
  EXPECT_EQ(g.FAME_i, 350);
  EXPECT_FLOAT_EQ(body_temperature(), 0.3f);
  EXPECT_EQ(g.CUNTA_i, 1);
  EXPECT_EQ(items_on_board(), 5);
  EXPECT_EQ(text_at(24, 2, 40), "Non mangiando niente, ho perso energia!!");
  for (int pass = 2; pass <= 40; ++pass) step_toilet_message(g);
  EXPECT_EQ(g.CUNTA_i, 0);
  EXPECT_EQ(text_at(24, 2, 40), std::string(40, ' '));
}

TEST_F(Toilet, UsedWhenTheBowelsAreReady) {
  Gioco& g = game();
  g.STIT_i = 1;
  g.MANG_i = 2;
  g.HG_i = 45;
  vpc::locate(13, 43);
  vpc::print("\xDB\xDB\xDB");
  draw_window();  // the toilet on the screen, beside the hero
  move("M");
  EXPECT_EQ(cell_at(4, 2), " ");
  EXPECT_EQ(g.MANG_i, 0);
  EXPECT_EQ(g.STIT_i, 0);
  EXPECT_EQ(g.LG_i, 0);
  EXPECT_EQ(items_on_board(), 4);
  EXPECT_FALSE(probe_set(g.GIG8_i));  // the move is no longer stopped by it
  EXPECT_EQ(text_at(13, 43, 3), "   ");
  EXPECT_EQ(text_at(15, 55, 6), "0 kg  ");
}

TEST_F(Toilet, RefusedWhenConstipatedThenTheWait) {
  Gioco& g = game();
  g.STIT_i = 0;
  g.MANG_i = 2;
  draw_window();  // the toilet on the screen, beside the hero
  move("M");
  EXPECT_EQ(cell_at(4, 2), "6");
  EXPECT_EQ(g.GOL_i, 1);
  EXPECT_EQ(text_at(24, 2, 37), "Stitico !! Mangia frutta o verdura!!!");
  for (int pass = 1; pass <= 110; ++pass) {
    g.R_s = "M";
    step_toilet_wait(g);
    EXPECT_EQ(g.R_s, "") << pass;
    EXPECT_EQ(g.GOL_i, pass < 110 ? 1 : 0) << pass;
  }
  EXPECT_EQ(g.PUP_i, 0);
  g.R_s = "M";
  step_toilet_wait(g);
  EXPECT_EQ(g.R_s, "M");
}

TEST_F(Toilet, RefusalByDirection) {
  struct Case {
    int dx, dy;
    int K_after;
    int16_t BLUCCHI;
  };
  const Case cases[] = {{1, 0, 16, 0}, {-1, 0, 16, 0}, {0, 1, 14, 0}, {0, -1, 16, 1}};
  for (const Case& c : cases) {
    SetUp();
    Gioco& g = game();
    put_cell(4, 2, " ");
    put_cell(3 + c.dx, 2 + c.dy, "6");
    for (Probe* p : {&g.GIG8_i, &g.GIG6_i, &g.GIG12_i}) set_probe(*p, true);
    // The up move reads the high colour bits.
    for (Probe* p : {&g.GIG10_i, &g.GIG29_i}) shared::set_probe_high(*p, true);
    g.MANG_i = 3;
    toilet_hooks(g, c.dx, c.dy);
    EXPECT_EQ(g.GOL_i, 1) << c.dx << "," << c.dy;
    EXPECT_EQ(hero().K, c.K_after) << c.dx << "," << c.dy;
    EXPECT_EQ(g.BLUCCHI_i, c.BLUCCHI) << c.dx << "," << c.dy;
  }
}

class Creature : public testing::NeedsTest {
 protected:
  void SetUp() override {
    NeedsTest::SetUp();
    hero_on_open_floor();
    M.UX_i = 196;
    M.UY_i = 20;
    game().VC_i = 1;
    game().MAM_i = 1950;
  }
};

TEST_F(Creature, BoxedInStaysButIsStillDrawnWithItsTone) {
  Gioco& g = game();
  for (int x = 2; x <= 4; ++x)
    for (int y = 4; y <= 6; ++y) put_cell(x, y, "1");
  put_cell(3, 5, " ");
  g.RMOS_i = g.RCON_i = 3;
  g.CMOS_i = g.CCON_i = 5;
  set_sound_off(false);
  const double before = vpc::timer();
  ASSERT_EQ(step_creature(g), Flow::Go);
  EXPECT_EQ(g.RMOS_i, 3);
  EXPECT_EQ(g.CMOS_i, 5);
  EXPECT_EQ(unscripted_, 16);         // eight tries of two draws each
  EXPECT_EQ(vpc::point(100, 70), 3);  // its picture at (96, 64)
  EXPECT_GT(vpc::timer(), before);    // its step tone took time
}

TEST_F(Creature, WalksOnlyOntoWalkableCellsAndClearsThem) {
  Gioco& g = game();
  g.RMOS_i = 50;
  g.CMOS_i = 10;
  put_cell(51, 10, "1");  // right: wall
  put_cell(50, 9, "6");   // up: a toilet, walkable
  set_items_on_board(3);
  script({testing::pick(1, 1, 8), 0.9f, testing::pick(2, 1, 8), 0.9f, testing::pick(5, 1, 50)});
  random_walk(g);
  EXPECT_EQ(g.RMOS_i, 50);
  EXPECT_EQ(g.CMOS_i, 9);
  EXPECT_EQ(g.RCON_i, 50);
  EXPECT_EQ(g.CCON_i, 10);
  EXPECT_EQ(cell_at(50, 9), " ");
  EXPECT_EQ(items_on_board(), 2);
}

TEST_F(Creature, WithDiarrhoeaExcrementIsRefusedThreeTimesInFive) {
  struct Case {
    int16_t DIARREA;
    int shy;            // the second number of the first try, 1 to 5
    int16_t column;     // where the creature stands afterwards
    const char* right;  // the fouled cell to its right afterwards
  };
  const Case cases[] = {{45, 3, 49, "/"}, {45, 5, 49, "/"}, {45, 2, 51, "/"}, {0, 5, 51, " "}};
  for (const Case& c : cases) {
    SetUp();
    Gioco& g = game();
    g.RMOS_i = 50;
    g.CMOS_i = 10;
    set_diarrhoea(c.DIARREA);
    put_cell(51, 10, "/");
    // First try to the right onto the excrement; a refusal leads to a second try to the left.
    script({testing::pick(1, 1, 8), testing::pick(c.shy, 1, 5), testing::pick(3, 1, 8), 0.9f, 0.9f});
    random_walk(g);
    EXPECT_EQ(g.RMOS_i, c.column) << c.DIARREA << " " << c.shy;
    EXPECT_EQ(cell_at(51, 10), c.right) << c.DIARREA << " " << c.shy;
  }
}

// A creature just left of the window has a negative pixel x; relocating it raises that to 0,
// so the contact of the same pass reaches a hero at the window's left edge.
TEST_F(Creature, RelocationFromLeftOfTheWindowTouchesAtTheEdge) {
  struct Case {
    int16_t SU;
    int16_t FAME_after;
    int16_t RMOS_after;
  };
  const Case cases[] = {{3600, 300, 100}, {0, 0, 7}};
  for (const Case& c : cases) {
    SetUp();
    Gioco& g = game();
    M.BEP_i = 600;
    g.MAX_i = 19400;  // relocation after 5 * 600 - 19400 + 20000 = 3600 passes
    g.SU_i = c.SU;
    set_window_origin(7, 0);
    place_hero(16, 16);
    g.RMOS_i = 7;
    g.CMOS_i = 2;
    for (int x = 6; x <= 8; ++x)
      for (int y = 1; y <= 3; ++y) put_cell(x, y, "1");
    put_cell(7, 2, " ");
    std::deque<float> draws(16, 0.5f);  // eight refused tries
    for (const float d : {testing::pick(100, 1, 196), testing::pick(20, 1, 32), testing::pick(1, 1, 2)})
      draws.push_back(d);
    draws_ = draws;
    ASSERT_EQ(step_creature(g), Flow::Go);
    EXPECT_EQ(g.RMOS_i, c.RMOS_after) << c.SU;
    EXPECT_EQ(g.FAME_i, c.FAME_after) << c.SU;
    if (c.SU != 0) {
      EXPECT_EQ(g.JN_i, 0);
      EXPECT_EQ(g.SU_i, 1);
      EXPECT_EQ(text_at(19, 46, 11), "Mostro: 0 m");
    }
  }
}

TEST_F(Creature, ContactAtHunger700And701) {
  struct Case {
    int16_t FAME;
    Flow flow;
  };
  const Case cases[] = {{700, Flow::Go}, {701, Flow::Leave}};
  for (const Case& c : cases) {
    Gioco& g = game();
    g.IMM_i = 0;
    g.FAME_i = c.FAME;
    g.JN_i = 100;  // within 20 and 10 pixels of the hero at (96, 16)
    g.KN_i = 20;
    set_replay_flag(1);
    EXPECT_EQ(contact(g), c.flow) << c.FAME;
    EXPECT_EQ(g.FAME_i, c.FAME + 300);
    EXPECT_EQ(replay_flag(), c.flow == Flow::Leave ? 0 : 1) << c.FAME;
  }
  // Out of reach: nothing.
  Gioco& g = game();
  g.FAME_i = 0;
  g.JN_i = 116;
  EXPECT_EQ(contact(g), Flow::Go);
  EXPECT_EQ(g.FAME_i, 0);
}

TEST_F(Creature, KillWhileImmune) {
  struct Case {
    int16_t VC, MAM, MAM_after, PUNTI_after;
    const char* dead;
  };
  const Case cases[] = {{1, 30000, 32200, 100, "8"}, {2, 1000, 3500, 150, "9"}, {1, 29700, 32200, 100, "8"}};
  for (const Case& c : cases) {
    SetUp();
    Gioco& g = game();
    g.IMM_i = 1;
    g.VC_i = c.VC;
    g.MAM_i = c.MAM;
    g.RMOS_i = 3;
    g.CMOS_i = 2;
    g.JN_i = 96;
    g.KN_i = 16;
    g.SU_i = 500;
    g.NN_i = 40;
    put_cell(150, 1, "1");
    script({testing::pick(150, 1, 196), testing::pick(1, 1, 32), testing::pick(150, 1, 196), testing::pick(2, 1, 32)});
    EXPECT_EQ(contact(g), Flow::Go);
    EXPECT_EQ(g.MAM_i, c.MAM_after);
    EXPECT_EQ(g.PUNTI_i, c.PUNTI_after);
    EXPECT_EQ(cell_at(3, 2), c.dead);
    EXPECT_EQ(g.RMOS_i, 150);  // the first cell drawn was a wall
    EXPECT_EQ(g.CMOS_i, 2);
    EXPECT_EQ(g.VC_i, c.VC);
    EXPECT_EQ(g.SU_i, 1);
    EXPECT_EQ(g.NN_i, 0);
    EXPECT_EQ(g.IMM_i, 1);
  }
}

TEST_F(Creature, ImmunityClockBySpeed) {
  struct Case {
    int16_t AUM486, passes, AM;
  };
  const Case cases[] = {{0, 1, 0}, {0, 2, 1}, {0, 7, 3}, {4, 5, 0}, {4, 6, 1}, {4, 18, 3}};
  for (const Case& c : cases) {
    Gioco& g = game();
    g.IMM_i = 1;
    g.AM_i = 0;
    g.CERT_i = 0;
    g.MAM_i = 1950;
    g.AUM486_i = c.AUM486;
    for (int n = 0; n < c.passes; ++n) immunity_clock(g);
    EXPECT_EQ(g.AM_i, c.AM) << c.AUM486 << " " << c.passes;
  }
}

TEST_F(Creature, ImmunityEndsAtItsLength) {
  Gioco& g = game();
  g.IMM_i = 1;
  g.MAM_i = 1950;
  g.AM_i = 1949;
  g.CERT_i = 1;
  script({testing::pick(3000, 2050, 3349)});
  immunity_clock(g);
  EXPECT_EQ(g.IMM_i, 0);
  EXPECT_EQ(g.AM_i, 0);
  EXPECT_EQ(g.MAM_i, 3000);
  EXPECT_EQ(g.IMU_i, 0);
}

}  // namespace
}  // namespace bruvio72
