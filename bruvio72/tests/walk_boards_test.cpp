// Every shipped board is walked by the hero from the start to the exit in the real play,
// headless: a route planned on the board's cells, driven with arrow keys by his real position.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "bruvio72/tests/walk_boards_drive.h"

namespace bruvio72::walk {
namespace {

namespace fs = std::filesystem;

// A copy of the built game directory, so that whatever a game writes stays out of it. It is
// kept when a walk fails, with the screen where the hero stopped.
class WalkBoards : public ::testing::TestWithParam<int> {
 protected:
  static void SetUpTestSuite() {
    std::string pattern = (fs::temp_directory_path() / "walk_boards_XXXXXX").string();
    if (!fs::exists(fs::path(BRUVIO72_GAME_DIR) / "schema.dt") || ::mkdtemp(pattern.data()) == nullptr) return;
    game_dir_ = pattern;
    fs::copy(BRUVIO72_GAME_DIR, game_dir_, fs::copy_options::recursive);
    for (const char* fresh : {"ritmo2", "rese.tmp", "schemi.tip"}) fs::remove(game_dir_ / fresh);
  }
  static void TearDownTestSuite() {
    if (!failed_ && !game_dir_.empty()) fs::remove_all(game_dir_);
  }
  void SetUp() override {
    if (game_dir_.empty()) GTEST_SKIP() << "the game directory is not built";
    previous_ = fs::current_path();
    fs::current_path(game_dir_);
  }
  void TearDown() override {
    if (!previous_.empty()) fs::current_path(previous_);
    if (HasFailure()) failed_ = true;
  }

  static inline fs::path game_dir_;
  static inline bool failed_ = false;
  fs::path previous_;
};

TEST_P(WalkBoards, HeroWalksFromTheStartToTheExit) {
  const int board = GetParam();
  const fs::path shot = game_dir_ / ("board" + std::to_string(board) + "_end.png");
  const WalkResult walk = walk_board(board, shot);
  EXPECT_TRUE(walk.completed) << walk.failure << "\nthe screen then: " << shot.string();
}

INSTANTIATE_TEST_SUITE_P(ShippedBoards, WalkBoards, ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8),
                         [](const ::testing::TestParamInfo<int>& board) { return "Board" + std::to_string(board.param); });

}  // namespace
}  // namespace bruvio72::walk
