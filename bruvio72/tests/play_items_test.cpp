// Taking items: which codes the take test accepts, and what each item does to the needs,
// the points and the message line.
#include <vector>

#include "bruvio72/play/gioco.h"
#include "bruvio72/play/items.h"
#include "bruvio72/procedures.h"
#include "bruvio72/tests/play_helpers.h"
#include "bruvio72/tests/play_state.h"
#include "platform/sound/speaker.h"

namespace bruvio72 {
namespace {

using namespace testing;

// Runs the item rules on a hero standing on open floor. A test either puts an item's code in VVV_s
// and calls step_effects itself, or lays the item in a cell and lets move take it, which leaves
// the code in VVV_s. Random draws come from the scripted queue; once that is empty the source
// gives 0.5 and counts the draw in unscripted_, so a test that cares about draws has to check that
// counter.
class Items : public testing::NeedsTest {
 protected:
  void SetUp() override {
    NeedsTest::SetUp();
    hero_on_open_floor();
    game().SOUN_s = "O4L50ae";
    game().SOB_s = "O0L50gf";
  }
};

// One question to take_allowed and its answer. OGINV_i is 1 while the items are hidden, which
// changes the set of accepted codes.
struct TakeCase {
  const char* code;
  int16_t OGINV_i;
  bool touched;
  bool taken;
};

// A take needs a touch and an accepted code. With the items in view "2", "%", "8" and "V" pass,
// while "#", "?", "1", "6", "U", "t" and the empty code are refused even when touched. With them
// hidden the set shrinks: "2" and "8" are refused, "4" and "M" still pass.
TEST(TakeRule, ByCodeHiddenItemsAndProbe) {
  const TakeCase cases[] = {
      {"2", 0, true, true},   {"2", 0, false, false}, {"%", 0, true, true},  {"#", 0, true, false},
      {"?", 0, true, false},  {"1", 0, true, false},  {"6", 0, true, false}, {"U", 0, true, false},
      {"t", 0, true, false},  {"", 0, true, false},   {"8", 0, true, true},  {"V", 0, true, true},
      {"M", 0, false, false}, {"2", 1, true, false},  {"8", 1, true, false}, {"4", 1, true, true},
      {"M", 1, true, true},   {"4", 1, false, false},
  };
  for (const TakeCase& c : cases) {
    const std::string label = std::string("code '") + c.code + "' hidden " + std::to_string(c.OGINV_i) + " touched " +
                              std::to_string(c.touched);
    EXPECT_EQ(take_allowed(c.code, c.touched, c.OGINV_i), c.taken) << label;
  }
}

// The take in a real move: an item that stands on the screen beside the hero is taken when he
// moves into it; one that the screen does not show yet (the window drawn before it came) is not.
TEST_F(Items, AMoveTakesTheItemItTouchesOnTheScreen) {
  struct Case {
    const char* key;
    int column, row;
    bool on_screen;
  };
  // The hero stands at column 3, row 2, so these cells are his direct neighbours: "M" moves right
  // to column 4, "K" left to column 2, "P" down to row 3 and "H" up to row 1. Here "M" is a key,
  // not the item code of the same letter.
  const Case cases[] = {{"M", 4, 2, true}, {"K", 2, 2, true},  {"P", 3, 3, true},
                        {"H", 3, 1, true}, {"M", 4, 2, false}, {"P", 3, 3, false}};
  for (const Case& c : cases) {
    const std::string label = std::string(c.key) + (c.on_screen ? " shown" : " not shown");
    hero_on_open_floor();
    Gioco& g = game();
    // Cleared so that a code left by the case before cannot pass for a take in this one.
    g.VVV_s.clear();
    vpc::cls();
    // The moment of drawing is what separates the cases. Drawn before put_cell, the window shows
    // an empty cell although the board holds the item; drawn after it, board and screen agree.
    if (!c.on_screen) draw_window();
    put_cell(c.column, c.row, "2");
    if (c.on_screen) draw_window();
    move(c.key);
    EXPECT_EQ(g.VVV_s, c.on_screen ? "2" : "") << label;
    EXPECT_EQ(cell_at(c.column, c.row), c.on_screen ? " " : "2") << label;
    // The touch mark has to be back at 0 after a refused move as well as after a take.
    EXPECT_EQ(g.TOCCA_i, 0) << label;
  }
}

TEST_F(Items, TakeErasesTheCellAndItsDot) {
  Gioco& g = game();
  put_cell(3, 3, "5");
  // A cell's dot is two pixels wide, with its left edge at 2 * column + 300. Column 3 gives 306
  // and 307, and row 3 lies at height 23. Both pixels are lit by hand so that the checks for 0
  // below prove an erasure.
  vpc::pset(2 * 3 + 300, 2 + 21, 10);
  vpc::pset(2 * 3 + 301, 2 + 21, 10);
  VISCHEMAB(95, 16, 3, 3, 0);  // the fruit drawn below the hero
  move("P");
  EXPECT_EQ(g.VVV_s, "5");
  EXPECT_EQ(vpc::point(2 * 3 + 300, 2 + 21), 0);
  EXPECT_EQ(vpc::point(2 * 3 + 301, 2 + 21), 0);
  EXPECT_EQ(vpc::point(120, 40), 0);  // the fruit's cell pasted blank...
  EXPECT_EQ(vpc::point(100, 20), 3);  // ...and the hero drawn taking it
}

// One item, the state it is taken in and everything it should leave behind. The needs and points
// are final values, not changes. The initializer_list does not own its numbers: they live as long
// as the braced array they were written in, so a case should be read in place and not copied out
// to outlive it.
struct EffectCase {
  const char* code;
  int16_t board;
  std::initializer_list<float> draws;  // after the surprise box's points
  void (*prepare)(Gioco&);
  int16_t FAME, MANG, COLESTE, ALCO, PUNTI;
  int column;  // where the words start on the message line
  const char* words;
};

// Stands in for cases that keep the common starting state, so the loop can call prepare without
// testing for null.
void nothing(Gioco&) {}

// Rice, for example, takes 400 off the hunger (700 to 300), adds 2 to the fill and 20 points.
// Moutai adds 1 to the alcohol, but 3 on an empty stomach (2 to 5). Medicine pays its 80 points
// only to a sick hero: 37.0 degrees is still healthy, 37.1 is a fever. Fish draws a number on
// board 3 but none on board 1.
TEST_F(Items, EffectOfEachItem) {
  // Before each: hunger 700, fill 2, cholesterol 2, alcohol 2, 100 points, healthy, 36.6 degrees.
  const EffectCase cases[] = {
      {"2", 1, {}, nothing, 300, 4, 2, 2, 120, 11, "   Riso "},
      {",", 1, {}, nothing, 300, 4, 2, 2, 120, 12, " Pasta"},
      {")", 1, {}, nothing, 300, 4, 3, 2, 120, 12, " Latte"},
      {"7", 1, {}, nothing, 300, 4, 1, 1, 120, 12, " Riso Rosso"},
      {"$", 1, {testing::pick(2, 1, 2)}, nothing, 300, 4, 4, 2, 140, 12, " Formaggio"},
      {"5", 1, {}, nothing, 250, 3, 2, 2, 130, 12, " Frutta"},
      {"-", 1, {}, nothing, 250, 3, 2, 2, 130, 12, " Verdura"},
      {"3", 1, {}, nothing, 150, 5, 1, 2, 140, 12, "Pesce "},
      {"3", 3, {testing::pick(1, 1, 2)}, nothing, 150, 5, 1, 2, 140, 12, "Pesce "},
      {"3", 3, {testing::pick(2, 1, 2)}, nothing, 50, 7, 2, 2, 20, 11, " Pesce avariato, bruvio malato!! "},
      {"0", 1, {testing::pick(1, 1, 7)}, nothing, 0, 3, 2, 2, 350, 12, "  Torta di compleanno del bruvio!"},
      {"0", 1, {testing::pick(4, 1, 7), testing::pick(1, 1, 2)}, nothing, 0, 6, 3, 2, 160, 12, "  Torta "},
      {"+", 1, {testing::pick(1, 1, 2)}, nothing, 0, 4, 2, 2, 180, 12, "  Fungo buono "},
      {"+", 1, {testing::pick(2, 1, 2)}, nothing, 0, 8, 2, 2, 180, 12, "  Fungo buono (ma pesante)"},
      {".", 1, {testing::pick(3, 1, 5)}, nothing, 0, 3, 2, 2, 200, 12, "Fungo "},
      {".", 1, {testing::pick(4, 1, 5)}, nothing, 700, 13, 2, 2, 100, 1, ""},
      {"*", 1, {}, nothing, 700, 2, 2, 3, 130, 11, "   Moutai "},
      {"*", 1, {}, [](Gioco& g) { g.MANG_i = 0; }, 700, 0, 2, 5, 130, 20, " - fa male bere a digiuno!!"},
      {"(", 1, {}, nothing, 700, 2, 2, 2, 100, 12, "Medicina (il bruvio non \x82 malato!!)"},
      {"(", 1, {}, [](Gioco&) { M.ZTEMP_f = 37.0f; }, 700, 2, 2, 2, 100, 12, "Medicina (il bruvio non"},
      // clang-format off
      {"(", 1, {}, [](Gioco& g) { g.AMMA_i = 1; }, 700, 2, 2, 2, 180, 11,
       "  Medicina - Bruvio guarito dall'intossicazione"},
      {"(", 1, {}, [](Gioco&) { M.ZTEMP_f = 37.1f; }, 700, 2, 2, 2, 180, 11,
       // clang-format on
       "  Medicina - Bruvio guarito dalla febbre!!"},
      {"<", 1, {}, nothing, 700, 2, 2, 2, 170, 12, " Bomba"},
      {"8", 1, {}, nothing, 50, 7, 2, 2, 20, 12, "Mostro, bruvio molto malato!! (l'energia"},
      {"M", 1, {}, nothing, 50, 7, 2, 2, 20, 12, "Mostro, bruvio molto malato!!"},
      {"9", 1, {}, nothing, 50, 7, 2, 2, 20, 12, "Vecchio, bruvio molto malato!!"},
      {"/", 1, {}, nothing, 900, 6, 2, 2, 40, 12, " Escremento del mostro!!"},
      {"&", 1, {}, nothing, 900, 6, 2, 2, 40, 12, " Escremento del Vecchio!!"},
      {"4", 1, {}, nothing, 700, 2, 2, 2, 130, 13, " Immunizzazione!!!"},
      {"4", 1, {}, [](Gioco& g) { g.IMM_i = 1; }, 700, 2, 2, 2, 100, 1, "            Gi\xA0 immunizzato al momento!"},
      {"%", 1, {}, nothing, 700, 2, 2, 2, 100, 1, ""},
  };
  for (const EffectCase& c : cases) {
    Gioco& g = game();
    g.FAME_i = 700;
    g.MANG_i = 2;
    g.COLESTE_i = 2;
    g.ALCO_i = 2;
    g.AMMA_i = 0;
    g.IMM_i = 0;
    g.PUNTI_i = 100;
    g.NN_i = 17;
    set_body_temperature(36.6f);
    set_board_number(c.board);
    // Runs after the common values are set, so that a case can override one of them, such as an
    // empty stomach or a fever.
    c.prepare(g);
    g.VVV_s = c.code;
    vpc::cls();
    // The surprise box's points are drawn first for every item, even "%", which changes nothing
    // else. pick(50, 10, 209) is 40.5 / 200 = 0.2025, the middle of the step for 50, so rounding
    // cannot tip it into a neighbouring value. PUCAS_i must then be 50.
    std::deque<float> draws{testing::pick(50, 10, 209)};
    draws.insert(draws.end(), c.draws.begin(), c.draws.end());
    draws_ = draws;
    step_effects(g);
    const std::string label = std::string("item '") + c.code + "' board " + std::to_string(c.board);
    EXPECT_EQ(g.FAME_i, c.FAME) << label;
    EXPECT_EQ(g.MANG_i, c.MANG) << label;
    EXPECT_EQ(g.COLESTE_i, c.COLESTE) << label;
    EXPECT_EQ(g.ALCO_i, c.ALCO) << label;
    EXPECT_EQ(g.PUNTI_i, c.PUNTI) << label;
    EXPECT_EQ(g.PUCAS_i, 50) << label;
    const std::string words = c.words;
    // No expected words means the effect must write nothing: the row has to be as blank as cls
    // left it.
    if (!words.empty()) EXPECT_EQ(text_at(24, c.column, static_cast<int>(words.size())), words) << label;
    else EXPECT_EQ(row_text(24), std::string(80, ' ')) << label;
    // An empty queue and no unscripted draw together prove that the item made exactly the listed
    // number of draws.
    EXPECT_TRUE(draws_.empty()) << label << ": draws left over";
    EXPECT_EQ(unscripted_, 0) << label;
    // Reset so that one case with an extra draw does not fail the cases after it.
    unscripted_ = 0;
  }
}

// With DOPPIO_i at 2, rice's 20 points become 40: 32700 + 40 = 32740, and the message timer NN_i
// restarts from 0.
TEST_F(Items, PointsOfTheDoubleAndTheMessageTimer) {
  Gioco& g = game();
  g.DOPPIO_i = 2;
  g.PUNTI_i = 32700;
  g.NN_i = 12;
  g.VVV_s = "2";
  script({testing::pick(10, 10, 209)});
  step_effects(g);
  EXPECT_EQ(g.PUNTO_i, 40);
  EXPECT_EQ(g.PUNTI_i, 32740);
  EXPECT_EQ(g.NN_i, 0);

  // The points stop at the top of their range.
  g.VVV_s = "0";
  // The cake's 250 points double to 500, and 32740 + 500 = 33240 does not fit in 16 bits, so the
  // total has to stop at 32767 and not wrap to a negative number.
  script({testing::pick(10, 10, 209), testing::pick(1, 1, 7)});
  step_effects(g);
  EXPECT_EQ(g.PUNTI_i, 32767);

  // The poison mushroom leaves the message timer alone.
  g.NN_i = 12;
  g.VVV_s = ".";
  // A draw of 5 is a poison mushroom, as 4 is in the effect table. FGO_i records it, and
  // step_needs later uses that mark to choose the words of the death.
  script({testing::pick(10, 10, 209), testing::pick(5, 1, 5)});
  step_effects(g);
  EXPECT_EQ(g.NN_i, 12);
  EXPECT_EQ(g.FGO_i, 1);
}

// ASTRIN_i starts at 2, and after two fruits it is 0 and STIT_i is 1. One rice then undoes this
// and asks for fruit or vegetables again. The order matters, since the rice needs the mark that
// the fruits have set.
TEST_F(Items, BowelsAndFibre) {
  Gioco& g = game();
  g.ASTRIN_i = 2;
  for (int n = 0; n < 2; ++n) {
    g.VVV_s = "5";
    step_effects(g);
  }
  EXPECT_EQ(g.STIT_i, 1);
  EXPECT_EQ(g.ASTRIN_i, 0);
  g.VVV_s = "2";
  step_effects(g);
  EXPECT_EQ(g.STIT_i, 0);
  EXPECT_NE(row_text(24).find("(Mangia di nuovo frutta o verdura!)"), std::string::npos);
}

TEST_F(Items, RiceCuresTheDiarrhoea) {
  Gioco& g = game();
  set_diarrhoea(45);
  // Selects the Vecchio as the one named in the message.
  g.VC_i = 2;
  g.VVV_s = "2";
  step_effects(g);
  EXPECT_EQ(diarrhoea(), 0);
  EXPECT_NE(row_text(24).find("(Vecchio guarito dalla diarrea!!)"), std::string::npos);
}

// A hidden "M" passes the take test, yet here it has no effect and its code stays in VVV_s. It
// must come before the "4", because that one ends the hiding, gives immunity and its 30 points,
// and empties VVV_s.
TEST_F(Items, WhileHiddenOnlyTheWineActs) {
  Gioco& g = game();
  set_items_hidden(1);
  g.PUNTI_i = 100;
  g.VVV_s = "M";
  step_effects(g);
  EXPECT_EQ(g.PUNTI_i, 100);
  EXPECT_EQ(g.VVV_s, "M");
  EXPECT_EQ(unscripted_, 0);  // not even the surprise box's points are drawn

  g.VVV_s = "4";
  step_effects(g);
  EXPECT_EQ(g.IMM_i, 1);
  EXPECT_EQ(items_hidden(), 0);
  EXPECT_EQ(g.PUNTI_i, 130);
  EXPECT_EQ(g.VVV_s, "");  // neither counted nor shown
  EXPECT_EQ(g.VISUA_i, 1);
}

// The cells lie far apart to show that the whole board is searched and not just the window. Two
// "/" go while the item count stands at 1, so plain subtraction would end at -1. The "&" must
// survive, and CONTAOG, which counts cells holding either listed character, finds just that one.
TEST_F(Items, CleanersClearTheWholeBoard) {
  Gioco& g = game();
  put_cell(50, 10, "/");
  put_cell(190, 30, "/");
  put_cell(60, 10, "&");
  set_items_on_board(1);
  g.VVV_s = ":";
  step_effects(g);
  EXPECT_EQ(cell_at(50, 10), " ");
  EXPECT_EQ(cell_at(190, 30), " ");
  EXPECT_EQ(cell_at(60, 10), "&");
  EXPECT_EQ(items_on_board(), 0);  // not below 0
  EXPECT_EQ(g.PUNTI_i, 80);
  int16_t count = 0;
  CONTAOG("&/", count);
  EXPECT_EQ(count, 1);
}

// 250 + 1000 = 1250 although DOPPIO_i is 2; a doubled bonus would give 2250.
TEST_F(Items, ExitAddsAThousandUnmultiplied) {
  Gioco& g = game();
  g.DOPPIO_i = 2;
  g.PUNTI_i = 250;
  board_completed(g);
  EXPECT_EQ(g.PUNTI_i, 1250);
  EXPECT_EQ(text_at(24, 1, 12), "Punti: 1250 ");
  EXPECT_EQ(text_at(24, 14, 41), " Complimenti, hai completato lo schema!!!");
}

// The tone sweep and the two-tone beep, as the frequencies they leave on the speaker.
TEST_F(Items, SweepsAndBeepsByTheirTones) {
  struct Case {
    const char* what;
    void (*play)();
    std::initializer_list<float> draws;
    std::initializer_list<double> hertz;
    bool rests;  // a rest after each pair
  };
  // Each step of a sweep sounds its frequency and then one 30 Hz higher. From 400 down by 70 the
  // steps are 400, 330, 260, 190 and 120; the next, 50, is past the end at 100. An end that the
  // step jumps over still leaves the first pair, and a range that runs against the step is silent.
  // In the random case the draw of 200 lowers both ends by 200, to 800 and 1000.
  const Case cases[] = {
      {"down by 70",
       [] { SUONERIA(400, 100, -70, 0, 0.3f, 0); },
       {},
       {400, 430, 330, 360, 260, 290, 190, 220, 120, 150},
       false},
      {"end overshot", [] { SUONERIA(300, 310, 100, 0, 0.1f, 0); }, {}, {300, 330}, false},
      {"empty range", [] { SUONERIA(1000, 900, 10, 0, 0.2f, 0); }, {}, {}, false},
      {"one value", [] { SUONERIA(900, 900, -10, 0, 0.2f, 0); }, {}, {900, 930}, false},
      {"random shift",
       [] { SUONERIA(1000, 1200, 100, 1, 0.5f, 1); },
       {testing::pick(200, 0, 799)},
       {800, 830, 900, 930, 1000, 1030},
       true},
      {"beeps", [] { SUONETTO(3000, 2000, 3, 1); }, {}, {3000, 2000, 3000, 2000, 3000, 2000}, false},
      {"no beeps", [] { SUONETTO(400, 300, 0, 0.3f); }, {}, {}, false},
      {"no beeps below 0", [] { SUONETTO(400, 300, -2, 0.3f); }, {}, {}, false},
  };
  const auto& timeline = vpc::Machine::current().speaker().timeline();
  for (const Case& c : cases) {
    draws_.assign(c.draws);
    // The speaker's timeline keeps growing over the cases, so each case reads only the tones from
    // this index on.
    const std::size_t before = timeline.size();
    c.play();
    std::vector<double> heard;
    for (std::size_t n = before; n < timeline.size(); ++n) heard.push_back(timeline[n].frequency_hz);
    EXPECT_EQ(heard, std::vector<double>(c.hertz)) << c.what;
    EXPECT_TRUE(draws_.empty()) << c.what;
    // Starts at the third tone and goes in twos, so it measures the gap before every pair but the
    // first. With fewer than three tones there is nothing to measure.
    for (std::size_t n = before + 2; n + 1 < timeline.size(); n += 2) {
      const int64_t gap = timeline[n].start_ns - (timeline[n - 1].start_ns + timeline[n - 1].duration_ns);
      EXPECT_EQ(gap > 0, c.rests) << c.what << " before tone " << n - before;
    }
  }
  EXPECT_EQ(unscripted_, 0);
}

// Positions count from 1, and a miss gives the length plus one: 6 for the five characters of
// "&/023", 1 for an empty text. Only a single character can be found: "/0" does occur in the text
// but counts as a miss, and so does an empty string.
TEST(Instringa, PositionOrOnePastTheEnd) {
  struct Case {
    const char* within;
    const char* wanted;
    int16_t position;
  };
  const Case cases[] = {{"&/023", "/", 2}, {"&/023", "3", 5},  {"&/023", "x", 6},
                        {"&/023", "", 6},  {"&/023", "/0", 6}, {"", "a", 1}};
  for (const Case& c : cases) {
    int16_t position = 0;
    INSTRINGA(c.within, c.wanted, position);
    EXPECT_EQ(position, c.position) << c.within << " " << c.wanted;
  }
}

}  // namespace
}  // namespace bruvio72
