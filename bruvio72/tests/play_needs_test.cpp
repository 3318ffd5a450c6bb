// The needs stage: energy, the deaths at their limits (single precision included), the
// message line's points and the unlock of the next board.
#include "bruvio72/play/gioco.h"
#include "bruvio72/play/items.h"
#include "bruvio72/procedures.h"
#include "bruvio72/tests/play_helpers.h"
#include "bruvio72/tests/play_state.h"
#include "platform/pc.h"

namespace bruvio72 {
namespace {

using namespace testing;

// Starts each test from a state in which no need is near its limit, so that a test changes only
// the value it is about. Tests with a table call SetUp again for each case to get back to this
// state.
class Needs : public testing::NeedsTest {
 protected:
  void SetUp() override {
    NeedsTest::SetUp();
    hero_on_open_floor();
    set_body_temperature(36.6f);
    set_outside_temperature(20.0f);
    set_board_number(1);
    set_unlocked_boards(1);
    set_frame_theme(1);
    // With BLOC_i at 0 each pass adds to the hunger, which would shift the exact values that the
    // threshold cases set.
    game().BLOC_i = 1;  // no hunger of its own in these passes
  }
};

// One state and whether a pass of step_needs ends the game in it. For a survivor words is null and
// must not be read; for a death an empty string means that row 24 is blank.
struct DeathCase {
  const char* name;
  void (*prepare)(Gioco&);
  bool dies;
  int column;
  const char* words;  // last words on the message line ("" for a cleared line)
};

// Most limits are tried on both sides. A fill of 13 kills in three ways that differ only in words:
// plain indigestion, FGO_i for the mushroom and HD_i for the green wall. The last cases fix which
// words remain when two causes meet: indigestion over fever, fever over infarction, infarction
// over cold.
TEST_F(Needs, EveryDeathAtItsThreshold) {
  const DeathCase cases[] = {
      {"alcohol 14", [](Gioco& g) { g.ALCO_i = 14; }, false, 0, nullptr},
      {"alcohol 15", [](Gioco& g) { g.ALCO_i = 15; }, true, 1, ""},
      {"alcohol 20 kept at 15", [](Gioco& g) { g.ALCO_i = 20; }, true, 1, ""},
      {"hunger 1499", [](Gioco& g) { g.FAME_i = 1499; }, false, 0, nullptr},
      {"hunger 1500", [](Gioco& g) { g.FAME_i = 1500; }, true, 1, "              Affamato!!!"},
      // clang-format off
      {"hunger 1500 sick", [](Gioco& g) { g.FAME_i = 1500; g.AMMA_i = 1; }, true, 1,
       "         Affamato e malato!!!"},
      {"fill 12", [](Gioco& g) { g.MANG_i = 12; }, false, 0, nullptr},
      {"fill 13", [](Gioco& g) { g.MANG_i = 13; }, true, 1, "           Indigestione!!!"},
      {"poison mushroom", [](Gioco& g) { g.MANG_i = 13; g.FGO_i = 1; }, true, 28, " Fungo Velenoso!!!"},
      {"green wall", [](Gioco& g) { g.MANG_i = 13; g.HD_i = 1; }, true, 1,
       "           Indigestione!!! muro verde!!!"},
      // clang-format on
      {"cholesterol 7", [](Gioco& g) { g.COLESTE_i = 7; }, false, 0, nullptr},
      {"cholesterol 8", [](Gioco& g) { g.COLESTE_i = 8; }, true, 1, "                Infarto!!!"},
      {"fever 40.1", [](Gioco&) { set_body_temperature(40.1f); }, false, 0, nullptr},
      {"fever 40.2", [](Gioco&) { set_body_temperature(40.2f); }, true, 1, "           Febbre Alta!!!"},
      {"36.6 + 0.8 x 4 + 0.4",
       [](Gioco&) {
         // In decimals this adds up to 40.2, the deadly fever, but in single precision each sum is
         // rounded and the total ends near 40.199997, just below the limit. The hero lives, so the
         // steps must stay separate float additions; adding 3.6 at once or using double could
         // change the outcome.
         set_body_temperature(36.6f);
         for (int n = 0; n < 4; ++n) set_body_temperature(body_temperature() + 0.8f);
         set_body_temperature(body_temperature() + 0.4f);
       },
       false, 0, nullptr},
      {"heat 49.8", [](Gioco&) { set_outside_temperature(49.8f); }, false, 0, nullptr},
      {"heat 49.9", [](Gioco&) { set_outside_temperature(49.9f); }, true, 1, "         Morto di caldo!!"},
      {"cold 0.1", [](Gioco&) { set_outside_temperature(0.1f); }, false, 0, nullptr},
      {"cold 0", [](Gioco&) { set_outside_temperature(0.0f); }, true, 1, "         Morto di Freddo!!"},
      // clang-format off
      {"cold and infarction", [](Gioco& g) { set_outside_temperature(-1.0f); g.COLESTE_i = 9; }, true, 1,
       "                Infarto!!!"},
      {"fever and infarction", [](Gioco& g) { set_body_temperature(41.0f); g.COLESTE_i = 9; }, true, 1,
       "           Febbre Alta!!!"},
      {"indigestion over fever", [](Gioco& g) { set_body_temperature(41.0f); g.MANG_i = 14; }, true, 1,
       "           Indigestione!!!"},
      // clang-format on
  };
  for (const DeathCase& c : cases) {
    SetUp();
    Gioco& g = game();
    c.prepare(g);
    // Set beforehand so that the 0 expected after a death shows that step_needs cleared it.
    set_replay_flag(1);
    const Flow flow = step_needs(g);
    EXPECT_EQ(flow == Flow::Leave, c.dies) << c.name;
    // Has to come before words is turned into a std::string, which must not be built from a null
    // pointer.
    if (!c.dies) continue;
    EXPECT_EQ(replay_flag(), 0) << c.name;
    EXPECT_TRUE(vpc::file_exists("schemi.tip")) << c.name;
    const std::string words = c.words;
    if (words.empty()) EXPECT_EQ(row_text(24), std::string(80, ' ')) << c.name;
    else EXPECT_EQ(text_at(24, c.column, static_cast<int>(words.size())), words) << c.name;
  }
}

// Unless BLOC_i is set, a pass adds 1 plus AMMA_i to the hunger: 100 with AMMA_i at 2 becomes 103.
// The calories follow the new hunger and agree with (1500 - hunger) / 100, rounded with halves to
// the even number, times 10. So 1449 gives 0.51 and 10 Cal., 1450 gives 0.5 and 0 Cal., and 1050
// gives 4.5 and 40 Cal.
TEST_F(Needs, EnergyAndHungerPerPass) {
  struct Case {
    int16_t FAME, AMMA, BLOC;
    int16_t FAME_after;
    const char* calories;
  };
  const Case cases[] = {
      {1449, 0, 1, 1449, "10 Cal. "}, {1450, 0, 1, 1450, "0 Cal. "}, {0, 0, 1, 0, "150 Cal. "},
      {100, 0, 0, 101, "140 Cal. "},  {100, 2, 0, 103, "140 Cal. "}, {1049, 0, 0, 1050, "40 Cal. "},
  };
  for (const Case& c : cases) {
    Gioco& g = game();
    g.FAME_i = c.FAME;
    g.AMMA_i = c.AMMA;
    g.BLOC_i = c.BLOC;
    ASSERT_EQ(step_needs(g), Flow::Go);
    EXPECT_EQ(g.FAME_i, c.FAME_after) << c.FAME;
    EXPECT_EQ(text_at(11, 51, static_cast<int>(std::strlen(c.calories))), c.calories) << c.FAME;
  }
}

TEST_F(Needs, ItemCountAndCholesterolWarningOnce) {
  Gioco& g = game();
  set_items_on_board(10);
  g.COLESTE_i = 6;
  g.VVV_s = "$";
  ASSERT_EQ(step_needs(g), Flow::Go);
  EXPECT_EQ(g.OGGET_i, 1);
  EXPECT_EQ(items_on_board(), 9);
  // The warning shares this flag with the unlock of the next board, and in the unlock test a value
  // of 1 holds the unlock back.
  EXPECT_EQ(warning_or_unlock_given(), 1);
  EXPECT_EQ(text_at(24, 25, 18), "Colesterolo alto, ");
  // Cholesterol 6 fills six blocks, columns 63 to 68, and the blank after them shows that the bar
  // ends there.
  EXPECT_EQ(text_at(9, 63, 7), "\xDB\xDB\xDB\xDB\xDB\xDB ");
  EXPECT_EQ(vpc::Machine::current().screen().foreground_at(9, 68), 12);  // the sixth block

  // Taken in a move that was itself counted: only the listed codes count.
  g.VVV_s = "t";
  ASSERT_EQ(step_needs(g), Flow::Go);
  EXPECT_EQ(g.OGGET_i, 1);
}

struct UnlockCase {
  int16_t PUNTI, CHIUDI, MAMA, SCHEMI, NN;
  bool unlocks;
};

// All the conditions must hold at once: at least 1000 points, the shared flag still 0, the current
// board the highest one unlocked, a board after it to open (8 is the last) and NN_i no higher than
// 28. Each refused case breaks one of them, apart from the negative points, which check that a
// total below 0 is no special case.
TEST_F(Needs, UnlockOfTheNextBoard) {
  const UnlockCase cases[] = {
      {1000, 0, 1, 1, 0, true},  {999, 0, 1, 1, 0, false},  {1000, 1, 1, 1, 0, false},  {1000, 0, 2, 1, 0, false},
      {1000, 0, 8, 8, 0, false}, {1000, 0, 7, 7, 28, true}, {1000, 0, 3, 3, 29, false}, {-100, 0, 3, 3, 0, false},
  };
  for (const UnlockCase& c : cases) {
    // Also needed for the file check: schemi.tip written by an unlocking case must be gone before
    // a case that expects no file.
    SetUp();
    Gioco& g = game();
    g.PUNTI_i = c.PUNTI;
    set_warning_or_unlock_given(c.CHIUDI);
    set_unlocked_boards(c.MAMA);
    set_board_number(c.SCHEMI);
    g.NN_i = c.NN;
    step_points(g);
    const std::string label =
        "points " + std::to_string(c.PUNTI) + " board " + std::to_string(c.SCHEMI) + " of " + std::to_string(c.MAMA);
    EXPECT_EQ(unlocked_boards(), c.unlocks ? c.MAMA + 1 : c.MAMA) << label;
    EXPECT_EQ(vpc::file_exists("schemi.tip"), c.unlocks) << label;
    if (c.unlocks) { EXPECT_EQ(text_at(24, 60, 19), "Schema " + std::to_string(c.MAMA + 1) + " sbloccato!") << label; }
  }
}

TEST_F(Needs, PointsStayThirtyPassesThenTheLineClears) {
  Gioco& g = game();
  g.PUNTO_i = 20;
  g.PUNTI_i = 20;
  g.VERO_i = 1;
  g.NN_i = 0;
  step_points(g);
  EXPECT_EQ(text_at(24, 2, 9), "Punti 20 ");
  EXPECT_EQ(text_at(21, 62, 4), " 20 ");
  // Jumps straight to the last pass of the message instead of running the ones between; the next
  // step_points then blanks the line.
  g.NN_i = 29;
  g.VERO_i = 24;
  step_points(g);
  EXPECT_EQ(row_text(24).substr(0, 79), std::string(79, ' '));
}

// Extra decimals are cut, not rounded: 36.593 reads 36.5. Yet 36.6f, stored slightly below 36.6,
// must still read 36.6, so cutting the raw float to tenths would be wrong. Whole degrees get ".0"
// and no blank after the sign, other values get a blank, and readings below 1 keep their leading
// zero.
TEST(TemperatureReading, FormsOfTheReadings) {
  struct Case {
    float degrees;
    bool outside;
    const char* reading;
  };
  const Case cases[] = {
      {36.6f, false, "36.6\xF8 "}, {37.0f, false, "37.0\xF8"}, {36.593f, false, "36.5\xF8 "}, {20.0f, true, "20.0\xF8"},
      {20.5f, true, "20.5\xF8 "},  {9.5f, true, "9.5\xF8 "},   {0.5f, true, "0.5\xF8 "},
  };
  for (const Case& c : cases) EXPECT_EQ(temperature_reading(c.degrees, c.outside), c.reading) << c.degrees;
}

TEST_F(Needs, WeightAndCaptions) {
  struct Case {
    int16_t MANG;
    const char* weight;
  };
  // The weight is the fill divided by 7, cut to three characters with no zero before the point: 1
  // / 7 gives .14, and 13 / 7 = 1.857 gives 1.8, not 1.9.
  const Case cases[] = {{0, "0"}, {1, ".14"}, {7, "1"}, {13, "1.8"}, {15, "2.1"}};
  for (const Case& c : cases) {
    int16_t fill = c.MANG;
    std::string PESO_s;
    VISPESO(fill, PESO_s);
    EXPECT_EQ(PESO_s, c.weight) << c.MANG;
  }
  int16_t kind = 1;
  std::string caption, word;
  CCORPO(kind, caption, word);
  // Only the joined text is checked, so the test does not settle which of the two strings carries
  // the colon.
  EXPECT_EQ(caption + word, "Mostro:Mostro");
  kind = 3;
  CCORPO(kind, caption, word);
  EXPECT_EQ(caption + word, "Vecchio:Vecchio");
}

}  // namespace
}  // namespace bruvio72
