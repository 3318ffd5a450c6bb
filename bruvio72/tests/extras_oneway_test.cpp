// One-way and no-entry streets: which keys a sign cancels, backing out of a no-entry street,
// and the rule lifted for 20 redraws.
#include "bruvio72/play/gioco.h"
#include "bruvio72/play/items.h"
#include "bruvio72/procedures.h"
#include "bruvio72/tests/play_helpers.h"
#include "bruvio72/tests/play_state.h"
#include "platform/keyboard/keyboard.h"

namespace bruvio72 {
namespace {

using namespace testing;

class OneWay : public testing::NeedsTest {
 protected:
  void SetUp() override {
    NeedsTest::SetUp();
    hero_on_open_floor();
  }
};

enum class Side { Above, Right, Below, Left };

void place_sign(Side side, const char* sign) {
  switch (side) {
    case Side::Above: put_cell(3, 1, sign); break;
    case Side::Right: put_cell(4, 2, sign); break;
    case Side::Below: put_cell(3, 3, sign); break;
    case Side::Left: put_cell(2, 2, sign); break;
  }
}

struct SignCase {
  int16_t MULTA_i;
  const char* sign;
  Side side;
  const char* COR_before;
  const char* key;
  const char* key_after;  // what the move sees
  const char* COR_after;
};

TEST_F(OneWay, SignsCancelTheKeysTheyForbid) {
  const SignCase cases[] = {
      // Enforced: the arrow forbids the opposite way of its own axis only.
      // clang-format off
      {0, "D", Side::Above, "", "K", "", ""},   {0, "D", Side::Above, "", "M", "M", ""},
      {0, "D", Side::Above, "", "H", "H", ""},  {0, "D", Side::Above, "", "P", "P", ""},
      {0, "L", Side::Above, "", "M", "", ""},   {0, "L", Side::Above, "", "K", "K", ""},
      {0, "Y", Side::Right, "", "P", "", ""},   {0, "Y", Side::Right, "", "H", "H", ""},
      {0, "X", Side::Right, "", "H", "", ""},   {0, "X", Side::Right, "", "P", "P", ""},
      // clang-format on
      // A sign below, to the left, or on the other axis's side rules nothing.
      {0, "D", Side::Below, "", "K", "K", ""},
      {0, "D", Side::Left, "", "K", "K", ""},
      {0, "Y", Side::Left, "", "P", "P", ""},
      {0, "X", Side::Below, "", "H", "H", ""},
      {0, "D", Side::Right, "", "K", "K", ""},
      {0, "Y", Side::Above, "", "P", "P", ""},
      // Lifted: nothing is checked.
      {1, "D", Side::Above, "", "K", "K", ""},
      {1, "X", Side::Right, "", "H", "H", ""},
      // No-entry: both ways of the sign's axis, remembered in COR_s.
      // clang-format off
      {2, "D", Side::Above, "", "K", "", "K"},  {2, "D", Side::Above, "", "M", "", "M"},
      {2, "L", Side::Above, "", "K", "", "K"},  {2, "L", Side::Above, "", "M", "", "M"},
      {2, "Y", Side::Right, "", "H", "", "H"},  {2, "Y", Side::Right, "", "P", "", "P"},
      {2, "X", Side::Right, "", "H", "", "H"},  {2, "X", Side::Right, "", "P", "", "P"},
      {2, "D", Side::Above, "", "H", "H", ""},  {2, "D", Side::Below, "", "K", "K", ""},
      // clang-format on
      // The reverse of the last refused key backs out; the same key is refused again.
      {2, "D", Side::Above, "M", "K", "K", "K"},
      {2, "D", Side::Above, "K", "M", "M", "M"},
      {2, "Y", Side::Right, "P", "H", "H", "H"},
      {2, "Y", Side::Right, "H", "P", "P", "P"},
      {2, "D", Side::Above, "K", "K", "", "K"},
      {2, "D", Side::Above, "P", "K", "", "K"},
      // Lifted and enforced rules leave COR_s alone.
      {0, "D", Side::Above, "M", "K", "", "M"},
      // No key.
      {0, "D", Side::Above, "", "", "", ""},
      {2, "D", Side::Above, "K", "", "", "K"},
  };
  for (const SignCase& c : cases) {
    Gioco& g = game();
    floor_board();
    place_sign(c.side, c.sign);
    set_one_way_rule(c.MULTA_i);
    M.COR_s = c.COR_before;
    g.R_s = c.key;
    step_one_way(g);
    const std::string label = std::string("rule ") + std::to_string(c.MULTA_i) + " sign " + c.sign + " side " +
                              std::to_string(static_cast<int>(c.side)) + " COR '" + c.COR_before + "' key '" + c.key +
                              "'";
    EXPECT_EQ(g.R_s, c.key_after) << label;
    EXPECT_EQ(M.COR_s, c.COR_after) << label;
  }
}

TEST_F(OneWay, BackingOutOfANoEntryStreet) {
  Gioco& g = game();
  place_sign(Side::Above, "L");
  set_one_way_rule(2);
  M.COR_s = "";
  struct Step {
    const char* key;
    const char* passes;
  };
  // Left refused; right backs out and becomes the key remembered, so the left after it is its
  // reverse and goes through too; a second left equals the one remembered, is tested and refused.
  for (const Step& s : {Step{"K", ""}, Step{"M", "M"}, Step{"K", "K"}, Step{"K", ""}, Step{"M", "M"}, Step{"M", ""}}) {
    g.R_s = s.key;
    step_one_way(g);
    EXPECT_EQ(g.R_s, s.passes) << "key " << s.key << " after COR '" << M.COR_s << "'";
  }
}

TEST_F(OneWay, TheLiftEndsAtTheTwentiethRedraw) {
  struct Case {
    int16_t CONTAMU_i;  // at the start (a resumed game keeps its count)
    int redraws_left;   // redraws until the rule is back
  };
  for (const Case& c : {Case{0, 20}, Case{15, 5}, Case{19, 1}}) {
    set_one_way_rule(1);
    set_lifted_redraws(c.CONTAMU_i);
    for (int n = 1; n < c.redraws_left; ++n) { draw_window(); }
    EXPECT_EQ(one_way_rule(), 1) << "from " << c.CONTAMU_i;
    EXPECT_EQ(lifted_redraws(), 19) << "from " << c.CONTAMU_i;
    draw_window();
    EXPECT_EQ(one_way_rule(), 0) << "from " << c.CONTAMU_i;
    EXPECT_EQ(lifted_redraws(), 0) << "from " << c.CONTAMU_i;
    // The re-enabling message is shown and taken away again.
    EXPECT_EQ(text_at(24, 8, 71), std::string(71, ' ')) << "from " << c.CONTAMU_i;
  }
  // The no-entry rule is not counted.
  set_one_way_rule(2);
  set_lifted_redraws(19);
  draw_window();
  EXPECT_EQ(one_way_rule(), 2);
  EXPECT_EQ(lifted_redraws(), 19);
}

TEST_F(OneWay, TheMagicWineRestoresTheRule) {
  struct Case {
    int16_t MULTA_i, OGINV_i, MULTA_after;
  };
  // With items hidden the wine's message re-enables the rule whatever it was; with items
  // shown it ends only the no-entry rule.
  for (const Case& c : {Case{1, 1, 0}, Case{2, 1, 0}, Case{2, 0, 0}, Case{1, 0, 1}}) {
    Gioco& g = game();
    g.IMM_i = 0;
    set_one_way_rule(c.MULTA_i);
    set_lifted_redraws(7);
    set_items_hidden(c.OGINV_i);
    g.VVV_s = "4";
    step_effects(g);
    EXPECT_EQ(one_way_rule(), c.MULTA_after) << "rule " << c.MULTA_i << " hidden " << c.OGINV_i;
    EXPECT_EQ(lifted_redraws(), c.MULTA_after == 0 ? 0 : 7) << "rule " << c.MULTA_i << " hidden " << c.OGINV_i;
  }
}

TEST_F(OneWay, ARefusedKeyEndsThePassBeforeTheMove) {
  try {
    vpc::timer();
  } catch (const vpc::RuntimeError&) { GTEST_SKIP() << "the machine's clock is not there yet"; }
  Gioco& g = game();
  set_up(g);
  g.GE_i = 2;
  g.RMOS_i = 100;  // the creature far away, the generator still
  g.CMOS_i = 20;
  set_items_on_board(2000);
  ASSERT_EQ(pass(g), Flow::Go);  // the screen and the window
  put_cell(3, 1, "D");           // only right, above the hero at (3, 2)
  struct Case {
    int16_t MULTA_i;
    bool moves;
  };
  for (const Case& c : {Case{0, false}, Case{2, false}, Case{1, true}}) {
    set_one_way_rule(c.MULTA_i);
    M.COR_s = "";
    set_lifted_redraws(0);
    g.MOVIE_i = 40;
    const int16_t J = hero().J;
    vpc::Machine::current().keyboard().type(std::string("\0K", 2));
    const Flow flow = pass(g);
    const std::string label = "rule " + std::to_string(c.MULTA_i);
    EXPECT_EQ(flow, c.moves ? Flow::Go : Flow::EndPass) << label;
    EXPECT_EQ(hero().J, c.moves ? J - 2 : J) << label;
    EXPECT_EQ(g.MOVIE_i, c.moves ? 0 : 41) << label;  // the idle counter runs on
  }
}

}  // namespace
}  // namespace bruvio72
