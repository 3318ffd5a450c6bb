// Every shipped board is walked by the hero from the start to the exit in the real play,
// headless: a route planned on the board's cells, driven with arrow keys by his real position.
// The walls of the right part of a board are drawn at random on every load, so each board is
// walked under several fixed seeds of the random numbers.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>

#include "bruvio72/tests/walk_boards_drive.h"
#include "bruvio72/tests/walk_boards_fixture.h"

namespace bruvio72::walk {
namespace {

// Each walk is a board and a seed.
class WalkBoards : public InGameDirCopy<::testing::TestWithParam<std::tuple<int, int>>> {};

std::string walk_name(int board, int seed) { return "Board" + std::to_string(board) + "Seed" + std::to_string(seed); }

TEST_P(WalkBoards, HeroWalksFromTheStartToTheExit) {
  const auto [board, seed] = GetParam();
  const std::filesystem::path shot = game_dir_ / (walk_name(board, seed) + "_end.png");
  const WalkResult walk = walk_board(board, seed, shot);
  EXPECT_TRUE(walk.completed) << walk.failure << "\nthe screen then: " << shot.string();
}

// Every board under each seed. The seeds, out of a hundred tried, put green walls above the
// route, where the hero walks up into the cell below them, on most of the boards 2, 3, 4, 6 and
// 7 and on four of board 8; no seed does on boards 1 and 5, whose routes walk up under no wall
// beyond column 150.
INSTANTIATE_TEST_SUITE_P(ShippedBoards, WalkBoards,
                         ::testing::Combine(::testing::Range(1, 9),
                                            ::testing::Values(0, 1, 25, 26, 27, 47, 90, 92, 94, 96)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& walk) {
                           return walk_name(std::get<0>(walk.param), std::get<1>(walk.param));
                         });

}  // namespace
}  // namespace bruvio72::walk
