// One pass of the play: the first pass draws the window; a pass without a key afterwards
// runs only the steps that always run.
#include <cstdio>
#include <vector>

#include "bruvio72/tests/play_fixture.h"
#include "bruvio72/tests/play_state.h"
#include "platform/keyboard/keyboard.h"
#include "platform/machine/machine.h"
#include "platform/screen/screen.h"

namespace bruvio72 {
namespace {

using namespace testing;

using Pass = testing::PlayTest;

// The play window and the strip left of it; the panel goes on showing the creature's walk.
std::vector<int> window_pixels() {
  std::vector<int> pixels;
  pixels.reserve(300 * 200);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 300; ++x) pixels.push_back(vpc::point(x, y));
  return pixels;
}

TEST_F(Pass, WithoutAKeyAfterTheFirstDrawNothingButTheAlwaysSteps) {
  floor_board();
  for (int x = 1; x <= kBoardColumns; ++x) put_cell(x, 1, "1");
  put_file("dto2.grh", testing::solid_picture(40, 16, 2));
  Gioco& g = game();
  ASSERT_EQ(start_play(), Flow::Go);  // builds the screen and draws the window
  EXPECT_EQ(g.CONTR_i, 1);
  EXPECT_EQ(hero().JJ, 3);
  EXPECT_EQ(hero().KK, 2);
  EXPECT_EQ(vpc::point(100, 20), 2);               // the hero
  EXPECT_EQ(vpc::point(15, 0), 1);                 // the wall of row 1
  EXPECT_EQ(vpc::point(2 * 3 + 301, 2 + 20), 14);  // his dot on the map

  const std::vector<int> before = window_pixels();
  const Gioco snapshot = g;
  const Module72 module_before = M;
  ASSERT_EQ(pass(g), Flow::EndPass);
  EXPECT_EQ(window_pixels(), before);
  EXPECT_EQ(g.MAX_i, snapshot.MAX_i + 1);
  EXPECT_EQ(g.MOVIE_i, snapshot.MOVIE_i + 1);
  EXPECT_EQ(g.GIG8_i, snapshot.GIG8_i);
  EXPECT_EQ(g.GIG_i, snapshot.GIG_i);
  EXPECT_EQ(g.CR_s, snapshot.CR_s);
  EXPECT_EQ(hero().J, module_before.J_i);
  EXPECT_EQ(hero().K, module_before.K_i);
  EXPECT_EQ(hero().JJ, module_before.JJ_i);
  EXPECT_EQ(hero().KK, module_before.KK_i);
  EXPECT_EQ(g.FAME_i, snapshot.FAME_i);
}

TEST_F(Pass, SetUpOfANewGame) {
  floor_board();  // the creature needs a floor cell
  M.PUNTI_i = 40;
  M.JJ_i = 150;
  Gioco& g = game();
  set_up(g);
  EXPECT_EQ(M.PUNTI_i, 0);
  EXPECT_EQ(M.SCORE_i, 100);  // the eighth score of the file
  EXPECT_EQ(hero().J, 96);
  EXPECT_EQ(hero().K, 16);
  EXPECT_EQ(hero().KK, 3);
  EXPECT_EQ(hero().JJ, 150);  // kept until the first pass derives it
  EXPECT_EQ(slot(), "1");
  EXPECT_EQ(g.MAM_i, 1950);
  EXPECT_GE(g.MASOG_i, 800);
  EXPECT_LE(g.MASOG_i, 1199);
  EXPECT_FLOAT_EQ(body_temperature(), 36.6f);
  EXPECT_EQ(g.CORPO_s, g.VC_i == 1 ? "Mostro:" : "Vecchio:");
  EXPECT_EQ(cell_at(g.RMOS_i, g.CMOS_i), " ");
  EXPECT_EQ(M.AXX_i, (WholeDirectionSteps{0, 0, -1, 0, 1, -1, 1, -1, 1}));
  EXPECT_EQ(M.AYY_i, (WholeDirectionSteps{0, 1, 0, -1, 0, -1, -1, 1, 1}));
  EXPECT_EQ(M.FIGURE_s[45], "vieta");
  EXPECT_EQ(g.VAMIN_i[5], 160);
  EXPECT_EQ(g.COLOMU_i[16], 15);
  EXPECT_EQ(g.AUM486_i, 0);
}

TEST_F(Pass, KeyPromptBeforeANewGameOnAFastMachine) {
  struct Case {
    int16_t BEP2;
    const char* key;
    bool prompt, ends;
  };
  const Case cases[] = {{0, "x", false, false}, {1, "x", true, false}, {1, "\x1b", true, true}};
  for (const Case& c : cases) {
    floor_board();
    vpc::cls();
    std::remove("rese.tmp");
    set_delay_flag(c.BEP2);
    vpc::Machine::current().keyboard().type(c.key);
    bool ended = false;
    try {
      set_up(game());
    } catch (const vpc::ProgramEnd&) { ended = true; }
    const vpc::Screen& screen = vpc::Machine::current().screen();
    std::string prompt;
    for (int column = 27; column < 55; ++column) prompt += static_cast<char>(screen.char_at(23, column));
    EXPECT_EQ(ended, c.ends) << c.BEP2 << " " << c.key;
    EXPECT_EQ(vpc::Machine::current().keyboard().pending().empty(), c.prompt) << c.BEP2 << " " << c.key;
    if (!c.ends) { EXPECT_EQ(prompt == "Premi un tasto per iniziare:", c.prompt) << c.BEP2 << " " << c.key; }
    EXPECT_EQ(file_bytes("rese.tmp"), c.ends ? "0,0\r\n" : "") << c.BEP2 << " " << c.key;
    if (c.ends) { EXPECT_EQ(vpc::screen_mode(), vpc::Mode::Text); }
    while (!vpc::Machine::current().keyboard().pending().empty()) vpc::inkey();
  }
}

using ThemeKey = testing::PlayTest;

TEST_F(ThemeKey, CyclesAndRedrawsTheFrames) {
  floor_board();
  ASSERT_EQ(start_play(), Flow::Go);
  const int16_t expected[] = {2, 3, 0, 1};
  for (int16_t theme : expected) {
    pass_with_key("\r");
    EXPECT_EQ(frame_theme(), theme);
  }
  EXPECT_EQ(vpc::point(310, 1), 15);  // theme 1's light colour
}

}  // namespace
}  // namespace bruvio72
