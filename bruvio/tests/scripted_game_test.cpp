// Headless scripted runs of both builds in a copy of the game directory whose eighth score is 0:
// title, a first game that eats and starves, the high-score table with a name, play again, a
// second game without points, the play-again prompt and "N". The screenshots stay beside the
// test for looking at them; two runs give the same ones.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int run_headless(const char* program, const fs::path& directory, const char* clock) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::chdir(directory.c_str()) != 0) ::_exit(100);
    ::setenv("VPC_VIDEO", "headless", 1);
    ::setenv("VPC_AUDIO", "none", 1);
    ::setenv("VPC_CLOCK", clock, 1);
    ::setenv("VPC_SCRIPT", "game.script", 1);
    ::execl(program, program, static_cast<char*>(nullptr));
    ::_exit(101);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The start of a game: the later build waits for a key after its legend, the earlier one not.
std::string start_of_game(bool earlier, const char* level, const char* overview) {
  std::string s = std::string("until-text \"rincipiante\" 10000\nkey \"") + level +
                  "\"\nuntil-text \"Schema globale\" 10000\nkey \"" + overview + "\"\n";
  if (earlier) return s + "until-text \"Attendere prego\" 60000\nshot 02_legend.png\n";
  return s + "until-text \"Premi un tasto\" 60000\nshot 02_legend.png\nkey Space\n";
}

fs::path prepared_game(const std::string& name, bool earlier) {
  const fs::path directory = fs::current_path() / name;
  fs::remove_all(directory);
  fs::copy(BRUVIO_GAME_DIR, directory, fs::copy_options::recursive);
  std::ofstream(directory / "score.max", std::ios::binary)
      << "\"Bruvio\",\" 1500\"\r\n\"Mostro\",\" 1200\"\r\n\"Vecchio\",\" 1000\"\r\n\"Rita\",\" 800\"\r\n"
         "\"Piero\",\" 600\"\r\n\"Elena\",\" 400\"\r\n\"Toni\",\" 250\"\r\n\"Bea\",\" 0\"\r\n";
  // Items gather while the hero waits at the start; he walks down and right to what lies there,
  // then stands still pressing Space (a key that moves nothing) until he starves.
  std::ofstream(directory / "game.script")
      << "until-text \"rincipiante\" 10000\nshot 01_title.png\n" << start_of_game(earlier, "p", "s")
      << "wait 600000\nhold Down 1400\nhold Right 2500\nwait 200\nshot 03_eaten.png\ntext 03_eaten.txt\n"
         "hold Space 150000\nuntil-text \"Inserisci\" 120000\nshot 04_table.png\n"
         "key \"Tester\" Esc Enter\nuntil-text \"ancora(S/N)\" 10000\nshot 05_table.png\ntext 05_table.txt\n"
         "key \"s\"\n"
      << start_of_game(earlier, "e", "c")
      << "hold Space 150000\nuntil-text \"Ancora (S/N)\" 120000\nshot 06_prompt.png\ntext 06_prompt.txt\n"
         "key \"n\"\nwait 500\n";
  return directory;
}

struct Build {
  const char* name;
  const char* program;
  bool earlier;
  const char* clock;  // a start whose items lie on the hero's way
};

TEST(ScriptedGame, BothBuildsEatStarveEnterTheTableAndAskToPlayAgain) {
  const Build builds[] = {{"later", BRUVIO_PROGRAM, false, "2024-05-01 10:03:40"},
                          {"earlier", BRUVIO_EARLY_PROGRAM, true, "2024-05-01 10:03:40"}};
  for (const Build& build : builds) {
    SCOPED_TRACE(build.name);
    const fs::path first = prepared_game(std::string("scripted_") + build.name, build.earlier);
    const fs::path second = prepared_game(std::string("scripted_") + build.name + "_again", build.earlier);
    // The earlier build starts "readme" at "N": missing here, that is "File not found" (status 1).
    const int expected = build.earlier ? 1 : 0;
    ASSERT_EQ(run_headless(build.program, first, build.clock), expected);
    ASSERT_EQ(run_headless(build.program, second, build.clock), expected);

    EXPECT_NE(read_file(first / "03_eaten.txt").find("Punti"), std::string::npos);
    const std::string table = read_file(first / "05_table.txt");
    EXPECT_NE(table.find("8\xC2\xB0 Tester"), std::string::npos) << table;  // Esc did not end the entry
    EXPECT_EQ(table.find("Bea"), std::string::npos) << table;
    EXPECT_NE(read_file(first / "score.max").find("\"Tester\""), std::string::npos);
    EXPECT_NE(read_file(first / "06_prompt.txt").find("Giochi Ancora (S/N)?:"), std::string::npos);
    for (const char* shot : {"01_title.png", "02_legend.png", "03_eaten.png", "04_table.png", "05_table.png",
                             "06_prompt.png"}) {
      ASSERT_TRUE(fs::exists(first / shot)) << shot;
      EXPECT_EQ(read_file(first / shot), read_file(second / shot)) << shot;
    }
    fs::remove_all(second);
  }
}

TEST(ScriptedGame, TheEarlierBuildHandsOverToReadmeAtN) {
  const fs::path game = prepared_game("scripted_readme", true);
  // A stand-in for the outside program: it leaves a mark and ends.
  std::ofstream(game / "readme") << "#!/bin/sh\necho started > readme.mark\n";
  fs::permissions(game / "readme", fs::perms::owner_all);
  ASSERT_EQ(run_headless(BRUVIO_EARLY_PROGRAM, game, "2024-05-01 10:03:40"), 0);
  EXPECT_TRUE(fs::exists(game / "readme.mark"));
  fs::remove_all(game);
}

}  // namespace
