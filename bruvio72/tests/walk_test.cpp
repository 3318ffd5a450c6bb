// The whole program, headless, in a small game directory of our own: it starts without the
// setup program, builds the play screen, and the hero walks the board across page changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "bruvio72/tests/fixtures/game_dir.h"
#include "bruvio72/tests/program_run.h"
#include "platform/tests/temp_dir_fixture.h"

namespace bruvio72 {
namespace {

namespace fs = std::filesystem;

class WholeProgram : public vpc::testing::InTemporaryDirectory {
 protected:
  fs::path game_dir() const { return directory_ / "game"; }
};

TEST_F(WholeProgram, WithoutTheProcessorChoiceItEndsWithFileNotFound) {
  fixtures::write_game_dir(game_dir(), false);
  const testing::RunResult run = testing::run_headless(BRUVIO72_PROGRAM, game_dir(), {});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.error_output.find("File not found"), std::string::npos) << run.error_output;
}

TEST_F(WholeProgram, TheHeroWalksAcrossPageChanges) {
  fixtures::write_game_dir(game_dir());
  const testing::RunResult run =
      testing::run_headless(BRUVIO72_PROGRAM, game_dir(), fs::path(BRUVIO72_SCRIPTS) / "walk_board1.script");
  ASSERT_EQ(run.status, 0) << run.error_output;

  // Where each screenshot finds the hero (pixel position), the page shown and his dot on the
  // overview map (2 x column + 301, row + 20).
  struct Stop {
    const char* shot;
    const char* page;
    int J, K;
    int dot_x, dot_y;
  };
  const Stop stops[] = {
      {"walk_start", "Quadro: 1 - 1", 96, 16, 2 * 3 + 301, 2 + 20},
      {"walk_right", "Quadro: 1 - 2", 56, 16, 2 * 9 + 301, 2 + 20},
      {"walk_down", "Quadro: 2 - 2", 56, 64, 2 * 9 + 301, 16 + 20},
      {"walk_right_again", "Quadro: 2 - 3", 20, 64, 2 * 15 + 301, 16 + 20},  // the wall above held him
      {"walk_left", "Quadro: 2 - 2", 258, 64, 2 * 14 + 301, 16 + 20},
  };
  for (const Stop& stop : stops) {
    SCOPED_TRACE(stop.shot);
    const std::string text = testing::text_row(game_dir() / (std::string(stop.shot) + ".txt"), 2);
    EXPECT_NE(text.find(stop.page), std::string::npos) << text;
    const testing::Shot shot = testing::read_shot(game_dir() / (std::string(stop.shot) + ".png"));
    ASSERT_EQ(shot.width, 640);
    EXPECT_EQ(shot.at(stop.J + 20, stop.K + 3), 12);  // his head
    EXPECT_EQ(shot.at(stop.J + 20, stop.K + 7), fixtures::kHeroBody);
    EXPECT_EQ(shot.at(stop.dot_x, stop.dot_y), 14);
  }

  // Right after a page change the window is drawn without him, until his next step.
  const testing::Shot edge = testing::read_shot(game_dir() / "walk_left_edge.png");
  EXPECT_EQ(edge.at(260 + 20, 64 + 7), 0);

  // The window, the panel frames (theme 1) and the overview map where they belong.
  const testing::Shot start = testing::read_shot(game_dir() / "walk_start.png");
  EXPECT_EQ(start.at(15, 0), fixtures::kMortar);  // wall of cell (1, 1), top-left of the window
  EXPECT_EQ(start.at(20, 3), fixtures::kBrick);
  EXPECT_EQ(start.at(294, 175), fixtures::kMortar);  // bottom-right of the window: cell (7, 11)
  EXPECT_EQ(start.at(10, 100), 0);                   // the strip left of the window
  EXPECT_EQ(start.at(310, 1), 15);                   // first frame: light corner
  EXPECT_EQ(start.at(631, 20), 8);                   //              dark corner
  EXPECT_EQ(start.at(330, 171), 15);                 // last frame, light ring on the left
  EXPECT_EQ(start.at(630, 173), 8);                  //             dark ring below
  EXPECT_EQ(start.at(302, 21), fixtures::kMapWall);  // overview map: cell (1, 1)
  EXPECT_EQ(start.at(2 * 5 + 301, 2 + 20), 0);       //               the corridor of row 2
}

}  // namespace
}  // namespace bruvio72
