// The effects of each item on the points and the needs, the surprise box's outcomes, and the
// thresholds of the deaths.
#include "bruvio35/tests/play_fixture.h"

namespace bruvio35 {
namespace {

using Effects = testing::PlayTest;

// The defaults are the usual start of a case, so a row names only what differs. Designated
// initializers must follow the declaration order, so moving a field here can stop rows such as
// {.STIT = 1, .EXTR = 30} from compiling.
struct Before {
  int16_t MANG = 0, STIT = 0, AMMA = 0, IMM = 0, ALCO = 0, FAME = 700, EXTR = 0, PUNTI = 100;
};
// Rows fill this by position, and the order is not that of Before: points and hunger come first.
struct After {
  int16_t PUNTI, FAME, MANG, ALCO, STIT, IMM, AMMA;
};
// The message is a part of screen row 24, not the whole row; an empty one matches any row.
struct EffectCase {
  const char* code;
  Before before;
  After after;
  const char* message;
};

// Pairs of rows show what an effect depends on. The cake gives 60 points, or 90 with EXTR_i at 30.
// Drink adds 3 to ALCO_i on an empty stomach but 1 with MANG_i at 2. Medicine gives its 80 points
// only when AMMA_i was above 0, and a second immunity gives none.
TEST_F(Effects, EachItem) {
  const EffectCase cases[] = {
      {"0", {}, {160, 0, 4, 0, 0, 0, 0}, " Torta"},
      {"0", {.EXTR = 30}, {190, 0, 4, 0, 0, 0, 0}, " Torta"},
      {"2", {.STIT = 1}, {120, 300, 2, 0, 0, 0, 0}, "(Mangia di nuovo frutta o verdura!)"},
      {",", {}, {120, 300, 2, 0, 0, 0, 0}, " Pasta"},
      {"5", {}, {130, 250, 1, 0, 1, 0, 0}, " Frutta"},
      {"-", {}, {130, 250, 1, 0, 1, 0, 0}, " Verdura"},
      {"3", {}, {140, 150, 3, 0, 0, 0, 0}, "Pesce"},
      {"+", {}, {180, 0, 6, 0, 0, 0, 0}, "(ma pesante)"},
      {"/", {.STIT = 1, .EXTR = 30}, {40, 900, 4, 0, 0, 0, 0}, "(Mangia di nuovo frutta o verdura!)"},
      {"*", {}, {130, 700, 0, 3, 0, 0, 0}, " - fa male bere a digiuno!!"},
      {"*", {.MANG = 2}, {130, 700, 2, 1, 0, 0, 0}, " Moutai"},
      {")", {.EXTR = 30}, {50, 50, 5, 0, 0, 0, 1}, "bruvio malato!! "},
      {")", {.AMMA = 1}, {20, 50, 5, 0, 0, 0, 2}, "bruvio molto malato!! "},
      {"(", {.AMMA = 2}, {180, 700, 0, 0, 0, 0, 0}, "- Bruvio guarito!!"},
      {"(", {}, {100, 700, 0, 0, 0, 0, 0}, "Medicina (il bruvio non "},
      {"4", {}, {130, 700, 0, 0, 0, 1, 0}, " Immunizzazione!!!"},
      {"4", {.IMM = 1}, {100, 700, 0, 0, 0, 1, 0}, "            Gi"},
      {"", {}, {100, 700, 0, 0, 0, 0, 0}, ""},
  };
  for (const EffectCase& c : cases) {
    // A message left by the previous row could otherwise satisfy the search at the end.
    vpc::cls();
    Gioco& g = game();
    g.MANG_i = c.before.MANG;
    g.STIT_i = c.before.STIT;
    g.AMMA_i = c.before.AMMA;
    g.IMM_i = c.before.IMM;
    g.ALCO_i = c.before.ALCO;
    g.FAME_i = c.before.FAME;
    g.EXTR_i = c.before.EXTR;
    g.PUNTI_i = c.before.PUNTI;
    g.VVV_s = c.code;
    step_effects(g);
    const std::string trace = std::string("item ") + c.code;
    EXPECT_EQ(g.PUNTI_i, c.after.PUNTI) << trace;
    EXPECT_EQ(g.FAME_i, c.after.FAME) << trace;
    EXPECT_EQ(g.MANG_i, c.after.MANG) << trace;
    EXPECT_EQ(g.ALCO_i, c.after.ALCO) << trace;
    EXPECT_EQ(g.STIT_i, c.after.STIT) << trace;
    EXPECT_EQ(g.IMM_i, c.after.IMM) << trace;
    EXPECT_EQ(g.AMMA_i, c.after.AMMA) << trace;
    EXPECT_NE(text_row(24).find(c.message), std::string::npos) << trace << ": " << text_row(24);
  }
}

TEST_F(Effects, MessagesFollowThePointsText) {
  game().PUNTI_i = 1190;  // 1250 after the cake: " 1250" is 5 characters, the message at 14
  game().VVV_s = "0";
  step_effects(game());
  // Screen columns count from 1 and string positions from 0, so column 14 is position 13.
  EXPECT_EQ(text_row(24).substr(13, 6), " Torta");
}

TEST_F(Effects, MushroomGoodOrPoisoned) {
  for (int seed = 1; seed <= 12; ++seed) {
    vpc::randomize(seed);
    vpc::rnd();  // the box's points
    const int FUMUZ = static_cast<int>(vpc::rnd() * 5.0f) + 1;
    vpc::randomize(seed);
    game().MANG_i = 0;
    game().PUNTI_i = 0;
    game().FGO_i = 0;
    game().VVV_s = ".";
    step_effects(game());
    EXPECT_EQ(game().FUMUZ_i, FUMUZ);
    // 13 is the fill at which step_needs ends the game, and FGO_i makes it name the mushroom as
    // the cause.
    EXPECT_EQ(game().MANG_i, FUMUZ <= 3 ? 1 : 13) << seed;
    EXPECT_EQ(game().PUNTI_i, FUMUZ <= 3 ? 100 : 0) << seed;
    EXPECT_EQ(game().FGO_i, FUMUZ <= 3 ? 0 : 1) << seed;
  }
}

// Both draws are repeated here in the order step_effects makes them. A first draw of 0.5 gives
// PUCAS 110, so outcome 1 ends at 420 points on an empty stomach and at 640 on a filled one.
TEST_F(Effects, SurpriseBoxOutcomes) {
  bool seen[6] = {};
  for (int seed = 1; seed <= 60; ++seed) {
    vpc::randomize(seed);
    const int PUCAS = static_cast<int>(vpc::rnd() * 200.0f) + 10;
    const int SORPRE = static_cast<int>(vpc::rnd() * 5.0f) + 1;
    for (int stomach : {0, 4}) {
      // Needed for each stomach, because the previous step_effects call has used up the draws.
      vpc::randomize(seed);
      Gioco& g = game();
      g.PUNTI_i = 500;
      g.MANG_i = static_cast<int16_t>(stomach);
      // ALCO_i and AMMA_i start above 0 so that outcome 2 can be seen clearing them.
      g.ALCO_i = 5;
      g.AMMA_i = 1;
      g.IMM_i = 0;
      g.FAME_i = 700;
      g.EXTR_i = 30;
      g.VVV_s = "'";
      step_effects(g);
      seen[SORPRE] = true;
      const std::string trace = "outcome " + std::to_string(SORPRE);
      switch (SORPRE) {
        case 1:
          EXPECT_EQ(g.PUNTI_i, stomach == 0 ? 500 + 30 - PUCAS : 500 + 30 + PUCAS) << trace;
          EXPECT_EQ(g.ALCO_i, stomach == 0 ? 11 : 7) << trace;
          break;
        case 2:
          EXPECT_EQ(g.PUNTI_i, 530 + PUCAS) << trace;
          EXPECT_EQ(g.ALCO_i, 0) << trace;
          EXPECT_EQ(g.AMMA_i, 0) << trace;
          break;
        case 3:
          // The 30 of EXTR_i is not added in this outcome, unlike in the others.
          EXPECT_EQ(g.PUNTI_i, 500 - PUCAS) << trace;
          EXPECT_EQ(g.MANG_i, stomach + 5) << trace;
          EXPECT_EQ(g.FAME_i, 50) << trace;
          EXPECT_EQ(g.AMMA_i, 2) << trace;
          break;
        case 4:
          EXPECT_EQ(g.PUNTI_i, 530 + PUCAS) << trace;
          EXPECT_EQ(g.IMM_i, 1) << trace;
          break;
        default:
          EXPECT_EQ(g.PUNTI_i, 560 + PUCAS) << trace;
          EXPECT_EQ(g.FAME_i, 0) << trace;
          break;
      }
    }
  }
  // Without this, an outcome that none of the 60 seeds drew would go untested unnoticed.
  for (int outcome = 1; outcome <= 5; ++outcome) EXPECT_TRUE(seen[outcome]) << outcome;
}

// Rows fill this by position. The message is read only for rows that die.
struct DeathCase {
  int16_t UU, FAME, ALCO, MANG, AMMA, HD, FGO, BLOC;
  bool dies;
  const char* message;
};

// Hunger kills at UU_i + 1150, tested after the pass's own step: 350 gives 1500 and 0 gives 1150.
// The step is 1, or 3 with AMMA_i at 2, so 1497 is already fatal there. ALCO_i kills from 15 and
// MANG_i from 13. The last three rows die of the same fill, and HD_i or FGO_i changes only the
// message.
TEST_F(Effects, DeathsAndTheirThresholds) {
  const DeathCase cases[] = {
      {350, 1498, 0, 0, 0, 0, 0, 0, false, ""},            // hunger 1499
      {350, 1499, 0, 0, 0, 0, 0, 0, true, "Affamato!!!"},  // 1500
      {350, 1499, 0, 0, 0, 0, 0, 1, false, ""},            // a blocked move costs none
      {0, 1149, 0, 0, 0, 0, 0, 0, true, "Affamato!!!"},
      {350, 1497, 0, 0, 2, 0, 0, 0, true, "Affamato e malato!!!"},  // step 3
      {350, 0, 14, 0, 0, 0, 0, 0, false, ""},
      {350, 0, 15, 0, 0, 0, 0, 0, true, ""},  // its last round blanks the line
      {350, 0, 20, 0, 0, 0, 0, 0, true, ""},
      {350, 0, 0, 12, 0, 0, 0, 0, false, ""},
      {350, 0, 0, 13, 0, 0, 0, 0, true, "Indigestione!!!"},
      {350, 0, 0, 13, 0, 1, 0, 0, true, "muro verde!!!"},
      {350, 0, 0, 13, 0, 0, 1, 0, true, "Fungo Velenoso!!!"},
  };
  for (const DeathCase& c : cases) {
    vpc::cls();
    Gioco& g = game();
    g.UU_i = c.UU;
    g.FAME_i = c.FAME;
    g.ALCO_i = c.ALCO;
    g.MANG_i = c.MANG;
    g.AMMA_i = c.AMMA;
    g.HD_i = c.HD;
    g.FGO_i = c.FGO;
    g.BLOC_i = c.BLOC;
    // Set for each row, since a death clears it and the check below must see that happen anew.
    set_replay_flag(1);
    const Flow flow = step_needs(g);
    const std::string trace =
        "hunger " + std::to_string(c.FAME) + " alcohol " + std::to_string(c.ALCO) + " fill " + std::to_string(c.MANG);
    EXPECT_EQ(flow == Flow::Leave, c.dies) << trace;
    if (c.dies) {
      EXPECT_EQ(replay_flag(), 0) << trace;
      EXPECT_NE(text_row(24).find(c.message), std::string::npos) << trace << ": " << text_row(24);
    }
  }
}

// One surviving pass of step_needs draws the gauges, which are read back from the screen as text
// and colour. A gauge's first block is at column 43, position 42 in the row's string, or at column
// 63 for alcohol.
TEST_F(Effects, GaugesOfTheStatusPanel) {
  Gioco& g = game();
  g.FAME_i = 400;  // energy (350 - 401 + 1150) / 100 = 10.99: 11 blocks
  g.MANG_i = 12;   // fill: blocks 11 and 12 green
  g.ALCO_i = 3;
  g.STIT_i = 1;
  ASSERT_EQ(step_needs(g), Flow::Go);
  EXPECT_EQ(g.DISP_i, 11);
  // The blanks after the blocks are checked too, so a gauge drawn too long fails.
  EXPECT_EQ(text_row(9).substr(42, 16), std::string(11, '\xDB') + std::string(5, ' '));
  EXPECT_EQ(text_row(13).substr(42, 13), std::string(12, '\xDB') + " ");
  EXPECT_EQ(text_row(13).substr(62, 4), std::string(3, '\xDB') + " ");
  // The column just past the fill gauge: 43 + 12 blocks.
  EXPECT_EQ(g.HG_i, 55);
  auto& screen = vpc::Machine::current().screen();
  EXPECT_EQ(screen.foreground_at(13, 43), 5) << "bowels ready";
  // Column 54 holds block 12, the last one of the fill.
  EXPECT_EQ(screen.foreground_at(13, 54), 2);
}

}  // namespace
}  // namespace bruvio35
