// Resuming at the set-up of the play: the saved values stand, the new-game values and the key
// prompt are skipped, and the play screen shows the saved level and overview picture.
#include "bruvio72/tests/play_state.h"
#include "bruvio72/tests/saves_fixture.h"
#include "platform/pc.h"

namespace bruvio72 {
namespace {

using namespace testing;

using Resume = testing::SavesTest;

TEST_F(Resume, TheSetUpTakesTheSavedGame) {
  Gioco& saving = game();
  set_board_number(5);
  set_slot("5");
  place_hero(38, 48);
  set_hero_cell(120, 4);
  set_body_temperature(38.25f);
  set_outside_temperature(31.5f);
  saving.MAM_i = 700;
  saving.VC_i = 1;
  saving.CMOS_i = 7;
  saving.RMOS_i = 77;
  saving.PUNTI_i = 480;
  for (int x = 302; x <= 639; x += 3) vpc::pset(x, 21 + x % 42, 13);
  saving.X_s = "S";
  step_commands(saving);

  fresh_game();
  set_saved_game_chosen(1);
  set_board_number(2);  // the menu set the slot; the record holds the board
  set_slot("5");
  set_delay_flag(1);  // a fast machine asks for a key before a new game only
  type({"q"});
  Gioco& g = game();
  set_up(g);
  EXPECT_EQ(vpc::Machine::current().keyboard().pending().size(), 1u) << "no key prompt";
  EXPECT_EQ(board_number(), 5);
  EXPECT_EQ(slot(), "5");
  EXPECT_EQ(g.PUNTI_i, 480);
  EXPECT_EQ(body_temperature(), 38.25f);
  EXPECT_EQ(outside_temperature(), 31.5f);
  EXPECT_EQ(hero().J, 38);
  EXPECT_EQ(hero().K, 48);
  EXPECT_EQ(hero().KK, 4);
  EXPECT_EQ(g.MAM_i, 700);
  EXPECT_EQ(g.CMOS_i, 7) << "the creature is not placed anew";
  EXPECT_EQ(g.RMOS_i, 77);
  EXPECT_EQ(g.CORPO_s, "Mostro:");

  build_play_screen(g);
  EXPECT_EQ(text_at(2, 61, 1), "2") << "the level of the saved column";
  EXPECT_EQ(text_at(2, 41, 10), "Schema: 5 ");
  // The saved picture's dots, inside the frames that the theme draws round the map.
  int dots = 0, shown = 0;
  for (int x = 305; x <= 635; x += 3) {
    const int y = 21 + x % 42;
    if (y < 24 || y > 54) continue;
    ++dots;
    shown += vpc::point(x, y) == 13;
  }
  EXPECT_GT(dots, 50);
  EXPECT_EQ(shown, dots);
}

}  // namespace
}  // namespace bruvio72
