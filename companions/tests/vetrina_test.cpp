// The title launcher in the test's machine, and the programs themselves run headless in a copy
// of the built game directory: launcher, game, setup, game.
#include "companions/vetrina.h"

#include <fstream>

#include "companions/tests/companions_fixture.h"
#include "platform/screen/rasterfont.h"
#include "platform/tests/headless_run.h"

namespace companions::testing {
namespace {

namespace fs = std::filesystem;

class Launcher : public Companions {
 protected:
  // Registered fonts are kept outside the module, so a font from an earlier test would still be
  // there and the test without the font would not find 0. They are dropped before and after each
  // test.
  void SetUp() override {
    Companions::SetUp();
    vpc::unregister_fonts();
  }
  void TearDown() override {
    vpc::unregister_fonts();
    Companions::TearDown();
  }
  // The target is a relative name, the same one VETRINA registers, so the copy goes where the
  // launcher looks for it.
  static void copy_font() { fs::copy_file(fs::path(GAME_DIR_72) / "helve.fon", "helve.fon"); }
  // Colour `colour` somewhere in the rectangle.
  static bool shows(int x1, int y1, int x2, int y2, int colour) {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (vpc::point(x, y) == colour) return true;
    return false;
  }
  vetrina::Module m;
};

// VETRINA does not return, so the test relies on the game being absent: the error raised when
// starting it brings control back, with the module and the screen as the launcher left them.
TEST_F(Launcher, CreditsScreenThenTheGameIsMissing) {
  copy_font();
  type({kEsc});  // like any key
  EXPECT_EQ(vpc::testing::error_of([&] { vetrina::VETRINA(m); }), vpc::msg::kFileNotFound);
  EXPECT_EQ(screen().mode(), vpc::Mode::Vga320);
  EXPECT_EQ(m.RR_i, 2);
  EXPECT_EQ(m.L_i, 2);
  EXPECT_EQ(m.VV_i, 0);
  EXPECT_EQ(m.X_s, kEsc);
  // The frame's inner area starts at (88, 60) in colour 24. Its border is 2 points wide, so the
  // outermost corners are (86, 58) and (250, 114), in the outer colours 26 and 22.
  EXPECT_EQ(vpc::point(88, 60), 24);
  EXPECT_EQ(vpc::point(86, 58), 26);
  EXPECT_EQ(vpc::point(250, 114), 22);
  // Credit line 1 and the prompt in white, lines 2 and 3 in light green, each near its anchor.
  EXPECT_TRUE(shows(100, 68, 140, 78, 15));
  EXPECT_TRUE(shows(130, 130, 170, 140, 15));
  EXPECT_TRUE(shows(124, 80, 160, 90, 10));
  EXPECT_TRUE(shows(130, 92, 160, 102, 10));
  EXPECT_FALSE(shows(93, 65, 243, 67, 15)) << "nothing above the first line";
  EXPECT_FALSE(shows(244, 65, 247, 107, 15)) << "the first line ends inside the window";
}

// A missing font is no error: both counts are 0, the frame is still drawn and neither text colour
// appears anywhere on the 320 x 200 screen.
TEST_F(Launcher, WithoutTheFontFrameOnly) {
  type({"x"});
  EXPECT_EQ(vpc::testing::error_of([&] { vetrina::VETRINA(m); }), vpc::msg::kFileNotFound);
  EXPECT_EQ(m.RR_i, 0);
  EXPECT_EQ(m.L_i, 0);
  EXPECT_EQ(vpc::point(89, 61), 24);
  EXPECT_FALSE(shows(0, 0, 319, 199, 15));
  EXPECT_FALSE(shows(0, 0, 319, 199, 10));
}

// ---- the programs, headless ----

// Runs `program` in `directory` with the virtual PC's settings and a script; its error output
// is dropped.
int run_headless(const char* program, const fs::path& directory, const std::string& script) {
  // The temporary stream closes at the end of this statement, so the script is complete on disk
  // before the program starts.
  std::ofstream(directory / "run.script") << script;
  return vpc::testing::run_headless(
      program, directory, {.script = "run.script", .clock = "2023-04-02 10:00:00", .error_file = "/dev/null"});
}

using vpc::testing::read_file;

class Programs : public vpc::testing::InTemporaryDirectory {
 protected:
  // The programs write into their directory, so they run in a copy. Files left there by earlier
  // runs are removed, since the tests check whether these appear.
  void SetUp() override {
    InTemporaryDirectory::SetUp();
    game = directory_ / "game";
    fs::copy(GAME_DIR_72, game, fs::copy_options::recursive);
    for (const char* fresh : {"proce.tip", "rese.tmp", "schemi.tip"}) fs::remove(game / fresh);
  }
  fs::path game;
};

TEST_F(Programs, LauncherStartsTheGameWhichRunsTheSetup) {
  // The name ends in the UTF-8 form of the character that kGameProgram holds as the single byte
  // 0x9F.
  if (!fs::exists(game / "brux\xC6\x92")) GTEST_SKIP() << "no game program in the game directory";
  // One script spans all the programs. Each until-text waits for words of the next screen, so the
  // keys after it go to the program meant to get them; Down then Enter stores 1.
  const std::string script =
      "wait 500\n"
      "shot launcher.png\n"
      "key Esc\n"
      "until-text \"- Processore -\"\n"
      "wait 500\n"
      "shot setup.png\n"
      "key Down Enter\n"
      "until-text \"Premi un tasto...\"\n"
      "shot game.png\n"
      "quit\n";
  EXPECT_EQ(run_headless(VETRINA_PROGRAM, game, script), 0);
  for (const char* shot : {"launcher.png", "setup.png", "game.png"}) EXPECT_TRUE(fs::exists(game / shot)) << shot;
  EXPECT_EQ(read_file(game / "proce.tip"), "1\r\n");
}

TEST_F(Programs, SetupAlone) {
  struct Case {
    const char* keys;
    const char* proce;   // nullptr: none
    const char* replay;  // nullptr: none
  };
  const Case cases[] = {
      {"Enter", "0\r\n", nullptr}, {"Down Enter", "1\r\n", nullptr}, {"Down Esc", nullptr, "0,0\r\n"}};
  // The cases share one game directory, so each starts by removing what the last one wrote.
  for (const Case& c : cases) {
    fs::remove(game / "proce.tip");
    fs::remove(game / "rese.tmp");
    // Enter and Esc both end with status 0; only the files tell them apart.
    EXPECT_EQ(run_headless(RITMO2_PROGRAM, game, std::string("wait 200\nkey ") + c.keys + "\nwait 200\n"), 0) << c.keys;
    EXPECT_EQ(fs::exists(game / "proce.tip"), c.proce != nullptr) << c.keys;
    if (c.proce) { EXPECT_EQ(read_file(game / "proce.tip"), c.proce) << c.keys; }
    EXPECT_EQ(fs::exists(game / "rese.tmp"), c.replay != nullptr) << c.keys;
    if (c.replay) { EXPECT_EQ(read_file(game / "rese.tmp"), c.replay) << c.keys; }
  }
}

// Removing a file that is not there is no error, so this also runs where the game was never built.
TEST_F(Programs, LauncherWithoutTheGame) {
  fs::remove(game / "brux\xC6\x92");
  EXPECT_EQ(run_headless(VETRINA_PROGRAM, game, "wait 200\nkey Space\nwait 5000\n"), 1) << "File not found";
}

}  // namespace
}  // namespace companions::testing
