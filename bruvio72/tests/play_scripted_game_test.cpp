// A scripted headless game on board 1, in a copy of the game directory with fruit, a toilet,
// rice and a green wall laid on the hero's row: he eats, uses the toilet and dies of the wall.
// Run twice, it gives the same screenshots.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "bruvio72/tests/program_run.h"

namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int run_headless(const fs::path& directory) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::chdir(directory.c_str()) != 0) ::_exit(100);
    ::setenv("VPC_VIDEO", "headless", 1);
    ::setenv("VPC_AUDIO", "none", 1);
    ::setenv("VPC_CLOCK", "2023-04-02 10:00:00", 1);
    ::setenv("VPC_SCRIPT", "game.script", 1);
    ::execl(BRUVIO72_PROGRAM, BRUVIO72_PROGRAM, static_cast<char*>(nullptr));
    ::_exit(101);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

fs::path prepared_game(const char* name) {
  const fs::path directory = bruvio72::testing::fresh_game_copy(BRUVIO72_GAME_DIR, name);
  std::ofstream(directory / "proce.tip", std::ios::binary) << "0\r\n";
  // Row 2, right of the start: fruit, a toilet, rice, a green wall.
  std::string board = read_file(directory / "schema.dt");
  const std::size_t row2 = board.find("\r\n") + 2;
  board[row2 + 3] = '5';
  board[row2 + 5] = '6';
  board[row2 + 7] = '2';
  board[row2 + 9] = 'B';
  std::ofstream(directory / "schema.dt", std::ios::binary) << board;
  std::ofstream(directory / "game.script") << "until-text \"Premi un tasto...\"\n"
                                              "key Space\n"
                                              "until-text \"Schema:\"\n"
                                              "wait 3000\n"
                                              "key Right Enter\n"
                                              "until-text \"Energia:\" 120000\n"
                                              "wait 2000\n"
                                              "hold Right 3000\n"
                                              "wait 500\n"
                                              "shot panel.png\n"
                                              "text panel.txt\n"
                                              "hold Right 12000\n"
                                              "until-text \"muro verde!!!\" 60000\n"
                                              "shot death.png\n"
                                              "text death.txt\n"
                                              "quit\n";
  return directory;
}

TEST(ScriptedGame, EatsUsesAToiletAndDiesTheSameEveryTime) {
  const fs::path game = BRUVIO72_GAME_DIR;
  for (const char* needed : {"schema.dt", "score.max", "spaz.grh", "cac1.grh", "ang3.grh"})
    if (!fs::exists(game / needed)) GTEST_SKIP() << "the game directory has no " << needed << " yet";
  const fs::path first = prepared_game("scripted_game_a"), second = prepared_game("scripted_game_b");
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  ASSERT_EQ(run_headless(first), 0);
  ASSERT_EQ(run_headless(second), 0);

  const std::string panel = read_file(first / "panel.txt");
  EXPECT_NE(panel.find("Riempimento:0 kg"), std::string::npos) << panel;  // the toilet emptied him
  EXPECT_NE(panel.find("30 "), std::string::npos) << panel;               // the fruit's points
  EXPECT_NE(read_file(first / "death.txt").find("Indigestione!!! muro verde!!!"), std::string::npos);
  for (const char* shot : {"panel.png", "death.png"}) {
    ASSERT_TRUE(fs::exists(first / shot)) << shot;
    EXPECT_EQ(read_file(first / shot), read_file(second / shot)) << shot;
  }
  fs::remove_all(first);
  fs::remove_all(second);
}

}  // namespace
