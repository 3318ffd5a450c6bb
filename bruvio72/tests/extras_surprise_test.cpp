// The surprise box: each outcome's points, effect and words, and the outcomes drawn again.
#include "bruvio72/play/gioco.h"
#include "bruvio72/play/items.h"
#include "bruvio72/procedures.h"
#include "bruvio72/tests/play_helpers.h"
#include "bruvio72/tests/play_state.h"
#include "platform/screen/cp437.h"
#include "platform/sound/speaker.h"

namespace bruvio72 {
namespace {

using namespace testing;

using testing::pick;

// Each test scripts the random draws through draws_ and then runs the effect stage directly, so an
// outcome is chosen by its number instead of by chance.
class Surprise : public testing::NeedsTest {
 protected:
  void SetUp() override {
    NeedsTest::SetUp();
    hero_on_open_floor();
    set_board_number(4);
    Gioco& g = game();
    g.CONTR_i = 1;
    // This name ends up in the words expected of outcomes 3 and 8, "Il Mostro ...", so changing it
    // means changing those rows too.
    g.CORPO2_s = "Mostro";
  }

  // Opens a box with the points draw 60, the outcome draw, and the outcome's own draws.
  void open_box(int outcome, std::initializer_list<float> more = {}) {
    // The order matters: the points are drawn before the outcome, even for outcomes whose points
    // turn out fixed. Assigning also drops whatever an earlier case left in the script.
    draws_.assign({pick(60, 10, 209), pick(outcome, 1, 12)});
    draws_.insert(draws_.end(), more.begin(), more.end());
    game().VVV_s = "'";
    step_effects(game());
  }
};

struct OutcomeCase {
  const char* name;
  int outcome;
  // The outcome's own draws, taken after the points and the outcome. The list's array lives only
  // as long as the cases table it is written in, so a row must not be copied out to outlive it.
  std::initializer_list<float> draws;
  // A plain function pointer, so the lambdas in the table cannot capture. It runs after the common
  // reset and before the box opens, which lets a row override any starting value.
  void (*prepare)(Gioco&);
  int16_t PUNTI;      // from 100 unless prepared otherwise
  // It shifts with the width of the total printed before the words, sign place included: the
  // prunes' words start at 12 after 150, at 13 after 1250 and at 10 after -5.
  int column;         // where the words stand on the message line
  const char* words;  // UTF-8
  const char* VVV;    // the box still counted ("'") or forgotten ("")
  int16_t NN;         // from 17
  void (*check)(const Gioco&);
};

void none(Gioco&) {}
void no_check(const Gioco&) {}

TEST_F(Surprise, EachOutcome) {
  // Before each: 100 points, hunger 700, fill 2, alcohol 2, healthy at 36.6, 20 outside.
  // clang-format off
  const OutcomeCase cases[] = {
      {"whiskey, full stomach", 1, {pick(1, 1, 3)}, none, 160, 12, "  Whiskey", "'", 0,
       [](const Gioco& g) {
         // Whiskey adds 3 to the 2 at the start and one degree outside; on an empty stomach it
         // adds 6, giving the 8 expected two rows down.
         EXPECT_EQ(g.ALCO_i, 5);
         EXPECT_FLOAT_EQ(outside_temperature(), 21.0f);
       }},
      {"beer, empty stomach", 1, {pick(2, 1, 3)}, [](Gioco& g) { g.MANG_i = 0; }, 40, 22,
       " - fa male bere a digiuno!!", "'", 0,
       [](const Gioco& g) {
         EXPECT_EQ(g.ALCO_i, 4);
         EXPECT_FLOAT_EQ(outside_temperature(), 20.5f);
       }},
      {"whiskey, empty stomach", 1, {pick(1, 1, 3)}, [](Gioco& g) { g.MANG_i = 0; }, 40, 12,
       "  Whiskey", "'", 0, [](const Gioco& g) { EXPECT_EQ(g.ALCO_i, 8); }},
      {"wine, full stomach", 1, {pick(3, 1, 3)}, none, 160, 12, "  Vino ", "'", 0,
       [](const Gioco& g) {
         EXPECT_EQ(g.ALCO_i, 4);
         EXPECT_FLOAT_EQ(outside_temperature(), 20.6f);
       }},
      {"detox", 2, {}, none, 160, 11, "   Disintossicante ", "'", 0,
       [](const Gioco& g) {
         EXPECT_EQ(g.ALCO_i, 0);
         EXPECT_EQ(text_at(15, 73, 3), "0% ");
         // With alcohol to remove, the body temperature stays at 36.6; the cure in the next two
         // rows is told apart by its 36.4.
         EXPECT_FLOAT_EQ(body_temperature(), 36.6f);
       }},
      {"detox with no alcohol cures the sick", 2, {}, [](Gioco& g) {
         g.ALCO_i = 0;
         g.AMMA_i = 2;
       }, 160, 30, "- Bruvio guarito da tutto!!", "'", 0,
       [](const Gioco& g) {
         EXPECT_EQ(g.AMMA_i, 0);
         // The row after this one keeps alcohol at 2 and sets only a temperature of 37.1, so fever
         // alone is enough for the cure.
         EXPECT_FLOAT_EQ(body_temperature(), 36.4f);
       }},
      {"detox cures the feverish", 2, {}, [](Gioco&) { M.ZTEMP_f = 37.1f; }, 160, 30,
       "- Bruvio guarito da tutto!!", "'", 0, [](const Gioco&) { EXPECT_FLOAT_EQ(body_temperature(), 36.4f); }},
      {"diarrhoea", 3, {}, none, 40, 12, " Il Mostro ha la diarrea, mangia riso e gli passerá!!!",
       "'", 17, [](const Gioco&) { EXPECT_EQ(diarrhoea(), 45); }},
      {"hidden items", 4, {}, none, 50, 12, " Oggetti invisibili sino alla prossima immunizzazione!!!",
       "", 0,
       [](const Gioco& g) {
         EXPECT_EQ(items_hidden(), 1);
         EXPECT_EQ(g.CONTR_i, 1);  // redrawn with the hero
       }},
      {"energy drink", 5, {}, none, 160, 12, " Gingseng (bevanda molto energetica!!!)", "'", 0,
       [](const Gioco& g) { EXPECT_EQ(g.FAME_i, 0); }},
      {"grapefruit", 6, {pick(1, 1, 2)}, [](Gioco& g) { g.STIT_i = 1; }, 40, 11,
       "  Pompelmo (per andare in bagno mangia 3 volte ortaggi!)", "'", 0,
       [](const Gioco& g) {
         EXPECT_EQ(g.ASTRIN_i, 3);
         EXPECT_EQ(g.STIT_i, 0);
       }},
      {"apple", 6, {pick(2, 1, 2)}, none, 40, 11, "  Mela (per andare in bagno mangia 2 volte", "'",
       0, [](const Gioco& g) { EXPECT_EQ(g.ASTRIN_i, 2); }},
      {"prunes", 7, {}, [](Gioco& g) { g.ASTRIN_i = 3; }, 150, 12,
       "  Prugne (contro ogni livello di stitichezza!!!)", "'", 0,
       [](const Gioco& g) {
         EXPECT_EQ(g.MANG_i, 3);
         // One box takes 450 off the hunger of 700, and the fill goes from 2 to 3.
         EXPECT_EQ(g.FAME_i, 250);
         EXPECT_EQ(g.ASTRIN_i, 0);
         EXPECT_EQ(g.STIT_i, 1);
       }},
      {"prunes, points -5 after", 7, {}, [](Gioco& g) { g.PUNTI_i = -55; }, -5, 10, "  Prugne ",
       "'", 0, no_check},
      {"prunes, points 1250 after", 7, {}, [](Gioco& g) { g.PUNTI_i = 1200; }, 1250, 13,
       "  Prugne ", "'", 0, no_check},
      {"invisible creature, away from home", 8, {}, [](Gioco& g) { g.DOPPIO_i = 2; }, 50, 8,
       "  Il Mostro è diventato invisibile! (rendilo visibile immunizzandoti)", "'", 0,
       [](const Gioco& g) {
         EXPECT_EQ(g.INVISI_i, 1);
         // The 50 lost is not doubled although DOPPIO_i is 2: 100 becomes 50, not 0.
         EXPECT_EQ(g.PUNTO_i, -50);
       }},
      {"one-way streets lifted", 9, {}, none, 150, 11, " Puoi passare dai sensi unici per 20 quadri!!",
       "", 0,
       [](const Gioco&) {
         EXPECT_EQ(one_way_rule(), 1);
         EXPECT_EQ(lifted_redraws(), 1);  // its own redraw is the first
       }},
      {"no-entry streets", 10, {}, none, 50, 11,
       " I sensi unici diventano sensi vietati!! (immunizzati di nuovo!)", "", 0,
       [](const Gioco&) {
         EXPECT_EQ(one_way_rule(), 2);
         EXPECT_EQ(lifted_redraws(), 0);
       }},
      {"excrement cleaned", 11, {}, none, 200, 11, " Pulizia totale da tutti gli escrementi!!!", "'",
       0,
       [](const Gioco&) {
         EXPECT_EQ(cell_at(50, 10), " ");
         EXPECT_EQ(cell_at(51, 10), " ");
         // An item that is not excrement has to survive the cleaning.
         EXPECT_EQ(cell_at(52, 10), "2");
       }},
      {"items removed", 12, {}, none, 150, 11, " Oggetti eliminati, tranne bagno, frutta", "'", 0,
       [](const Gioco&) {
         for (int c = 60; c <= 75; ++c) EXPECT_EQ(cell_at(c, 12), " ") << "column " << c;
         EXPECT_EQ(cell_at(52, 10), " ");
         for (const char* kept : {"6", "5", ":", ";", "/", "&", "8", "9", "T"}) {
           // CONTAOG writes its result into count. Exactly one is expected because the setup
           // places each kept code once, "/" and "&" at columns 50 and 51 of row 10.
           int16_t count = 0;
           CONTAOG(kept, count);
           EXPECT_EQ(count, 1) << kept;
         }
       }},
  };
  // clang-format on
  const std::string removable = "+0234(.-$,*'t<7)";
  for (const OutcomeCase& c : cases) {
    Gioco& g = game();
    // Everything an outcome can change is put back, since the game state carries over between
    // rows. A one-way rule left by outcome 9, for instance, would make the box draw again when 10
    // comes up.
    g.PUNTI_i = 100;
    g.DOPPIO_i = 1;
    g.FAME_i = 700;
    g.MANG_i = 2;
    g.ALCO_i = 2;
    g.AMMA_i = 0;
    g.STIT_i = 0;
    g.ASTRIN_i = 0;
    g.INVISI_i = 0;
    g.NN_i = 17;
    set_body_temperature(36.6f);
    set_outside_temperature(20.0f);
    set_items_hidden(0);
    set_one_way_rule(0);
    set_lifted_redraws(0);
    set_diarrhoea(0);
    floor_board();
    put_cell(50, 10, "/");
    put_cell(51, 10, "&");
    put_cell(52, 10, "2");
    for (std::size_t n = 0; n < removable.size(); ++n)
      put_cell(60 + static_cast<int>(n), 12, std::string(1, removable[n]));
    const char* kept[] = {"6", "5", ":", ";", "8", "9", "T"};
    for (int n = 0; n < 7; ++n) put_cell(80 + n, 12, kept[n]);
    vpc::cls();
    c.prepare(g);
    open_box(c.outcome, c.draws);
    // The screen holds one byte per character, while "à" and "è" take two in UTF-8. Converting
    // first makes words.size() the number of columns to read.
    const std::string words = vpc::cp437_from_utf8(c.words);
    EXPECT_EQ(g.SORPRE_i, c.outcome) << c.name;
    EXPECT_EQ(g.PUNTI_i, c.PUNTI) << c.name;
    EXPECT_EQ(text_at(24, c.column, static_cast<int>(words.size())), words) << c.name;
    EXPECT_EQ(g.VVV_s, c.VVV) << c.name;
    EXPECT_EQ(g.NN_i, c.NN) << c.name;
    // Together with the unscripted_ check below, this pins the number of draws exactly: none left
    // over and none beyond the script.
    EXPECT_TRUE(draws_.empty()) << c.name << ": draws left over";
    EXPECT_EQ(unscripted_, 0) << c.name;
    // Cleared so that one row's extra draws are not reported against the rows after it.
    unscripted_ = 0;
    // The check functions do not know their row, so the trace adds its name to their failures.
    SCOPED_TRACE(c.name);
    c.check(g);
  }
}

struct RedrawCase {
  int16_t MULTA_i, DIARREA_i;
  std::initializer_list<int> outcomes;  // drawn in turn; the last is the one kept
};

// Outcomes 9 and 10 are refused while the rule is 1 or 2, and 3 while diarrhoea is 45. With rule 1
// and diarrhoea 45, the draws 3 and 9 are passed over and 7 is kept.
TEST_F(Surprise, OutcomesThatCannotComeAreDrawnAgain) {
  const RedrawCase cases[] = {
      {1, 0, {9, 10, 5}}, {2, 0, {10, 9, 9, 3}}, {0, 45, {3, 3, 9}}, {1, 45, {3, 9, 7}}, {0, 0, {9}}, {2, 45, {11}},
  };
  for (const RedrawCase& c : cases) {
    Gioco& g = game();
    set_one_way_rule(c.MULTA_i);
    set_diarrhoea(c.DIARREA_i);
    set_items_hidden(0);
    // The points are drawn once, however often the outcome is drawn again. The outcomes kept here
    // are ones that need no draws of their own.
    draws_.assign({pick(60, 10, 209)});
    for (int n : c.outcomes) draws_.push_back(pick(n, 1, 12));
    g.VVV_s = "'";
    step_effects(g);
    const std::string label = "rule " + std::to_string(c.MULTA_i) + " diarrhoea " + std::to_string(c.DIARREA_i);
    EXPECT_EQ(g.SORPRE_i, *(c.outcomes.end() - 1)) << label;
    // Had an earlier outcome been accepted, the draws after it would still be here.
    EXPECT_TRUE(draws_.empty()) << label;
  }
}

TEST_F(Surprise, OnlyTheHiddenItemsSweepIsHeardWithTheSoundOff) {
  const auto& timeline = vpc::Machine::current().speaker().timeline();
  struct Case {
    int outcome;
    std::size_t tones;
  };
  // 500 Hz down to 440 in steps of 10: seven pairs.
  for (const Case& c : {Case{4, 14}, Case{5, 0}, Case{7, 0}, Case{9, 0}}) {
    // Outcome 4 leaves the items hidden, which must not carry into the next box.
    set_items_hidden(0);
    set_one_way_rule(0);
    // The timeline keeps growing across boxes, so only the tones added by this one are counted.
    const std::size_t before = timeline.size();
    open_box(c.outcome);
    EXPECT_EQ(timeline.size() - before, c.tones) << "outcome " << c.outcome;
  }
}

}  // namespace
}  // namespace bruvio72
