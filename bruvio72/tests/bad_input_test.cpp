// The whole program, headless, with damaged files in a player's copy of the game directory:
// each one ends with a clear message or plays on, and never freezes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bruvio72/tests/program_run.h"
#include "platform/tests/temp_dir_fixture.h"

namespace bruvio72 {
namespace {

namespace fs = std::filesystem;

// From the credits page into board 1; the item count answers once the play loop runs.
constexpr const char* kIntoBoardOne =
    "until-text \"Premi un tasto...\"\n"
    "key Space\n"
    "until-text \"Schema:\"\n"
    "wait 5000\n"
    "key Right Enter\n"
    "until-text \"Quadro:\" 120000\n"
    "wait 3000\n"
    "key \"n\"\n"
    "until-text \"Oggetti presenti\" 5000\n";

class DamagedFiles : public vpc::testing::InTemporaryDirectory {
 protected:
  void SetUp() override {
    InTemporaryDirectory::SetUp();
    if (!testing::make_player_copy(game_dir())) GTEST_SKIP() << "the game directory is not built";
    std::ofstream(game_dir() / "play.script", std::ios::binary) << kIntoBoardOne;
  }
  fs::path game_dir() const { return directory_ / "game"; }
  testing::RunResult play() const { return testing::run_headless(BRUVIO72_PROGRAM, game_dir(), "play.script"); }
};

// Speed factors whose item draws reach beyond 16 bits or below 1: play goes on and answers keys.
TEST_F(DamagedFiles, AnySpeedFactorPlays) {
  for (const char* factor : {"-157", "-101", "32668", "32767"}) {
    std::ofstream(game_dir() / "proce.tip", std::ios::binary) << factor << "\r\n";
    const testing::RunResult run = play();
    EXPECT_EQ(run.status, 0) << factor << ": " << run.error_output;
  }
}

TEST_F(DamagedFiles, ABoardWithoutFloorEndsWithAMessage) {
  std::ofstream board(game_dir() / "schema.dt", std::ios::binary | std::ios::trunc);
  for (int row = 1; row <= 33; ++row) board << std::string(196, '1') << "\r\n";
  board.close();
  const testing::RunResult run = play();
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.error_output.find("Board has no floor"), std::string::npos) << run.error_output;
}

}  // namespace
}  // namespace bruvio72
