// Whole passes: the keys of the pass head, passes without a key, and a scripted game on a small
// corridor that eats, meets the creature and dies, with screenshots to look at.
#include "bruvio35/tests/play_fixture.h"
#include "platform/keyboard/keyboard.h"
#include "platform/machine/error.h"

namespace bruvio35 {
namespace {

using Game = testing::PlayTest;

void press(const std::string& key) { vpc::Machine::current().keyboard().type(key); }

TEST_F(Game, SoundKeysShowTheirMessageForTwentyKeyedPasses) {
  game().SOU_i = 0;
  press("e");
  ASSERT_EQ(head_of_pass(game()), Flow::Go);
  EXPECT_EQ(game().SOU_i, 1);
  EXPECT_TRUE(game().X_s.empty());
  EXPECT_NE(text_row(24).find("Suono disattivato!!"), std::string::npos);
  press("e");  // already off: an ordinary key
  head_of_pass(game());
  EXPECT_EQ(game().X_s, "e");
  for (int n = 0; n < 30; ++n) head_of_pass(game());  // passes without a key count for nothing
  for (int n = 2; n < 20; ++n) {
    press("x");
    head_of_pass(game());
  }
  EXPECT_NE(text_row(24).find("Suono disattivato!!"), std::string::npos);
  press("x");
  head_of_pass(game());
  EXPECT_EQ(text_row(24).find("Suono"), std::string::npos);
  EXPECT_EQ(game().SUOCO_i, 0);
}

TEST_F(Game, ResetKeyLeavesAtOnceWithTheReplayFile) {
  game().PUNTI_i = 250;
  press("R");
  EXPECT_EQ(pass(game()), Flow::Leave);
  EXPECT_EQ(replay_flag(), 1);
  EXPECT_EQ(file_bytes("rese.tmp"), "\" 1\",\" 0\"\r\n");
  EXPECT_EQ(game().PUNTI_i, 250);
}

TEST_F(Game, EscEndsTheProgramAndGivesASoundCardItsRestingNames) {
  struct Case {
    int16_t SBL;
    bool renamed;
  };
  for (const Case c : {Case{0, false}, Case{1, true}}) {
    std::filesystem::copy_file(std::filesystem::path(BRUVIO35_GAME_DIR) / "brpres.grf", "brpres.grf",
                               std::filesystem::copy_options::overwrite_existing);
    put_file("vplay.exe", "player");
    put_file("russo1.voc", "sound");
    game().SBL_i = c.SBL;
    press("\x1b");
    EXPECT_THROW(pass(game()), vpc::ProgramEnd);
    EXPECT_EQ(file_bytes("rese.tmp"), "\"0\",\"0\"\r\n");
    EXPECT_EQ(std::filesystem::exists("sound.pch"), c.renamed) << c.SBL;
    EXPECT_EQ(std::filesystem::exists("russo1.snd"), c.renamed) << c.SBL;
    for (const char* name : {"vplay.exe", "russo1.voc", "sound.pch", "russo1.snd"}) std::filesystem::remove(name);
    vpc::screen(vpc::Mode::Ega640);
  }
}

TEST_F(Game, APassWithoutAKeyStopsAfterTheToiletWait) {
  walls_board();
  corridor(2, 2, 10);
  game().RMOS_i = 150;
  game().CMOS_i = 20;
  redraw_and_capture();
  const int16_t hunger = game().FAME_i;
  for (int n = 0; n < 50; ++n) EXPECT_EQ(pass(game()), Flow::EndPass);
  EXPECT_EQ(game().MOVIE_i, 50);
  EXPECT_EQ(game().FAME_i, hunger) << "a hero left alone never gets hungrier";
  EXPECT_EQ(game().J_i, 96);
}

TEST_F(Game, FirstRedrawRemovesTheItemsOfTheFirstColumn) {
  walls_board();
  corridor(2, 1, 7);
  put(1, 2, "2");
  put(1, 3, "A");
  put(2, 2, "3");
  game().CONTR_i = 0;
  redraw_play_window(game());
  EXPECT_EQ(at(1, 2), " ");
  EXPECT_EQ(at(1, 3), "A");
  EXPECT_EQ(at(2, 2), "3");
  EXPECT_EQ(game().CONTR_i, 1);
}

// The hero starts at (3, 2) in a corridor along row 2 with food ahead and the monster beyond.
TEST_F(Game, ScriptedGameEatsMeetsTheCreatureAndDies) {
  walls_board();
  corridor(2, 2, 30);
  put(5, 2, "2");  // rice
  put(6, 2, "3");  // fish
  game().SOU_i = 0;
  Gioco& g = game();
  g.CONTR_i = 0;
  g.GE_i = 2;
  g.RMOS_i = 12;
  g.CMOS_i = 2;
  g.VC_i = 1;
  g.CORPO_s = "Mostro:";
  speed_factor(600);  // few items from the generator
  vpc::randomize(3);
  pass(g);
  shot("game_start.png");
  bool ate = false, died = false;
  for (int n = 0; n < 400 && !died; ++n) {
    press(std::string("\0M", 2));
    const int16_t points = g.PUNTI_i;
    died = pass(g) == Flow::Leave;
    if (!ate && g.PUNTI_i > points) {
      ate = true;
      shot("game_ate.png");
    }
    // Make the creature's touch deadly once the hero has eaten.
    if (ate && !died) g.FAME_i = std::max<int16_t>(g.FAME_i, 800);
  }
  shot("game_end.png");
  EXPECT_TRUE(ate);
  EXPECT_TRUE(died);
  EXPECT_EQ(replay_flag(), 0);
}

}  // namespace
}  // namespace bruvio35
