// The whole program, headless, in a copy of the built game directory without the setup
// program: it starts without it, ends with "File not found" without the processor choice, and
// on board 1 the hero walks from the start across page changes, stopped by walls.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bruvio72/tests/program_run.h"
#include "platform/tests/temp_dir_fixture.h"

namespace bruvio72 {
namespace {

namespace fs = std::filesystem;

class WholeProgram : public vpc::testing::InTemporaryDirectory {
 protected:
  void SetUp() override {
    InTemporaryDirectory::SetUp();
    const fs::path built = BRUVIO72_GAME_DIR;
    if (!fs::exists(built / "schema.dt")) GTEST_SKIP() << "the game directory is not built";
    fs::copy(built, game_dir(), fs::copy_options::recursive);
    for (const char* name : {"ritmo2", "rese.tmp", "schemi.tip"}) fs::remove(game_dir() / name);
    std::ofstream(game_dir() / "proce.tip", std::ios::binary) << "0\r\n";
  }
  fs::path game_dir() const { return directory_ / "game"; }
  testing::Shot picture(const char* name) const { return testing::read_picture(game_dir() / name); }
};

TEST_F(WholeProgram, WithoutTheProcessorChoiceItEndsWithFileNotFound) {
  fs::remove(game_dir() / "proce.tip");
  const testing::RunResult run = testing::run_headless(BRUVIO72_PROGRAM, game_dir(), {});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.error_output.find("File not found"), std::string::npos) << run.error_output;
}

// Where a walk frame of the hero was found in the play window of a screenshot: its top-left pixel.
struct Found {
  bool found = false;
  int J = 0, K = 0;
};

TEST_F(WholeProgram, TheHeroWalksAcrossPageChanges) {
  // The walk left crosses a mushroom, which kills two times in five: this clock's draws let
  // him pass it.
  const testing::RunResult run = testing::run_headless(
      BRUVIO72_PROGRAM, game_dir(), fs::path(BRUVIO72_SCRIPTS) / "walk_board1.script", "2024-03-01 12:00:01");
  ASSERT_EQ(run.status, 0) << run.error_output;

  auto shot = [&](const std::string& name) { return testing::read_shot(game_dir() / (name + ".png")); };
  auto page = [&](const std::string& name) { return testing::text_row(game_dir() / (name + ".txt"), 2); };
  auto find_hero = [&](const testing::Shot& on, std::initializer_list<const char*> frames) {
    for (const char* frame : frames) {
      const testing::Shot hero = picture(frame);
      for (int K = 0; K + hero.height <= 176; K += 2)
        for (int J = 0; J + hero.width <= 300; J += 2)
          if (testing::shows(on, hero, J, K)) return Found{true, J, K};
    }
    return Found{};
  };
  // His dot on the overview map, at his cell in the window of page (row, column).
  auto dot_at = [](const testing::Shot& on, Found hero, int page_row, int page_column) {
    const int JJ = hero.J / 38 + 1 + 7 * (page_column - 1), KK = hero.K / 16 + 1 + 11 * (page_row - 1);
    return on.at(2 * JJ + 301, KK + 20);
  };

  // The start: the first page, and the hero drawn at (96, 16) in cell (3, 2).
  EXPECT_NE(page("walk_start").find("Quadro: 1 - 1"), std::string::npos);
  EXPECT_TRUE(testing::shows(shot("walk_start"), picture("dto2.grh"), 96, 16));
  EXPECT_EQ(shot("walk_start").at(2 * 3 + 301, 2 + 20), 14);

  // Right along row 2 across four page edges, until the wall holds him: more steps move nothing.
  EXPECT_NE(page("walk_right").find("Quadro: 1 - 5"), std::string::npos) << page("walk_right");
  const Found right = find_hero(shot("walk_right"), {"topo.grh", "t2.grh"});
  ASSERT_TRUE(right.found);
  EXPECT_EQ(right.K, 16);
  EXPECT_EQ(dot_at(shot("walk_right"), right, 1, 5), 14);
  const Found held = find_hero(shot("walk_right_held"), {"topo.grh", "t2.grh"});
  EXPECT_EQ(held.J, right.J);

  // Down his column from row 2 until the wall of row 6 holds him in row 5.
  const Found down = find_hero(shot("walk_down"), {"dto2.grh", "dtinv.grh"});
  ASSERT_TRUE(down.found);
  EXPECT_EQ(down.J, right.J);
  EXPECT_EQ(down.K, 64);
  EXPECT_EQ(dot_at(shot("walk_down"), down, 1, 5), 14);
  const Found down_held = find_hero(shot("walk_down_held"), {"dto2.grh", "dtinv.grh"});
  EXPECT_EQ(down_held.K, 64);

  // Left along row 5, back across a page edge.
  EXPECT_NE(page("walk_left").find("Quadro: 1 - 4"), std::string::npos) << page("walk_left");
  const Found left = find_hero(shot("walk_left"), {"toinv.grh", "t2inv.grh"});
  ASSERT_TRUE(left.found);
  EXPECT_EQ(left.K, 64);
  EXPECT_EQ(dot_at(shot("walk_left"), left, 1, 4), 14);

  // The window, the panel frames (theme 1) and the overview map where they belong.
  const testing::Shot start = testing::read_shot(game_dir() / "walk_start.png");
  EXPECT_TRUE(testing::shows(start, picture("angs3.grh"), 15, 0));  // the wall of cell (1, 1)
  const testing::Shot blank = picture("spaz.grh");
  for (int y = 0; y < 176; ++y)  // the strip left of the window, x 4 to 14: blank pictures
    for (int x = 4; x < 15; ++x) ASSERT_EQ(start.at(x, y), blank.at(x - 4, y % 16)) << x << "," << y;
  EXPECT_EQ(start.at(310, 1), 15);    // first frame: light corner
  EXPECT_EQ(start.at(631, 20), 8);    //              dark corner
  EXPECT_EQ(start.at(330, 171), 15);  // last frame: light ring
  EXPECT_EQ(start.at(630, 173), 8);   //             dark ring
  // The overview map down to the light ring of the frames below it (y 58), all but its dots.
  const testing::Shot map = picture("schema.grh");
  int same = 0;
  for (int y = 0; y < 58 - 21; ++y)
    for (int x = 0; x < map.width; ++x) same += start.at(302 + x, 21 + y) == map.at(x, y);
  EXPECT_GT(same, map.width * (58 - 21) * 99 / 100);
}

}  // namespace
}  // namespace bruvio72
