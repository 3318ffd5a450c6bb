// The program itself, headless and scripted, from the credits page into a game, in a copy of
// the built game directory. Skipped until the game directory holds the data files.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs the program in `directory` with the virtual PC's settings; its exit status.
int run_headless(const fs::path& directory, const std::string& script) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::chdir(directory.c_str()) != 0) ::_exit(100);
    ::setenv("VPC_VIDEO", "headless", 1);
    ::setenv("VPC_AUDIO", "none", 1);
    ::setenv("VPC_CLOCK", "2023-04-02 10:00:00", 1);
    ::setenv("VPC_SCRIPT", script.c_str(), 1);
    ::execl(BRUVIO72_PROGRAM, BRUVIO72_PROGRAM, static_cast<char*>(nullptr));
    ::_exit(101);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(FrontRun, CreditsTitleBoardMenuLegendAndPlay) {
  const fs::path game = BRUVIO72_GAME_DIR;
  for (const char* needed : {"score.max", "brpres33.grf", "brgra.grh", "schema.dt", "schemac.grh"}) {
    if (!fs::exists(game / needed)) GTEST_SKIP() << "the game directory has no " << needed << " yet";
  }
  std::string pattern = (fs::temp_directory_path() / "front_run_XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path directory = pattern;
  fs::copy(game, directory, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  for (const char* fresh : {"rese.tmp", "schemi.tip"}) fs::remove(directory / fresh);
  std::ofstream(directory / "proce.tip", std::ios::binary) << "0\r\n";
  // The setup runs first when it is in the game directory; Enter keeps the stored choice.
  const bool setup = fs::exists(directory / "ritmo2");
  std::ofstream(directory / "run.script") << (setup ? "until-text \"- Processore -\"\nkey Enter\n" : "")
                                          << "until-text \"Premi un tasto...\"\n"
                                             "shot credits.png\n"
                                             "key Space\n"
                                             "until-text \"Schema:\"\n"
                                             "wait 5000\n"
                                             "shot title.png\n"
                                             "key Right Enter\n"
                                             "until-text \"Attendere prego...\"\n"
                                             "shot legend.png\n"
                                             "wait 20000\n"
                                             "shot play.png\n"
                                             "quit\n";
  EXPECT_EQ(run_headless(directory, "run.script"), 0);
  for (const char* shot : {"credits.png", "title.png", "legend.png", "play.png"})
    EXPECT_TRUE(fs::exists(directory / shot)) << shot;
  // Leaving the title for a game stores the board choice: board 1, only board 1 unlocked.
  std::ifstream choice(directory / "schemi.tip", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(choice), {}), "\" 1\",\" 1\",1\r\n");
  fs::remove_all(directory);
}

}  // namespace
