// Headless scripted runs of both builds: title, a first game that eats and starves, the
// high-score table with a name, play again, a second game without points, the play-again prompt
// and "N". The screenshots stay beside the test for looking at them; two runs give the same ones.
#include <gtest/gtest.h>

#include "bruvio/tests/scripted_run.h"

namespace bruvio::testing {
namespace {

// After the walk that ate: the hero starves, the table takes a name (Esc does not end the
// entry), "S" plays again, the second game (the beginner's, with the overview) starves too and
// the prompt takes "N".
std::string rest_of_session(bool earlier) {
  return std::string("shot 03_eaten.png\ntext 03_eaten.txt\n") + kStarve +
         "until-text \"Inserisci\" 10000\nshot 04_table.png\n"
         "key \"Tester\" Esc Enter\nuntil-text \"ancora(S/N)\" 10000\nshot 05_table.png\ntext 05_table.txt\n"
         "key \"s\"\n" +
         start_of_game(earlier, "p", "c") + kStarve +
         "until-text \"Ancora (S/N)\" 10000\nshot 06_prompt.png\ntext 06_prompt.txt\nkey \"n\"\nwait 500\n";
}

struct Build {
  const char* name;
  const char* program;
  bool earlier;
};

TEST(ScriptedGame, BothBuildsEatStarveEnterTheTableAndAskToPlayAgain) {
  const Build builds[] = {{"later", BRUVIO_PROGRAM, false}, {"earlier", BRUVIO_EARLY_PROGRAM, true}};
  for (const Build& build : builds) {
    SCOPED_TRACE(build.name);
    const std::string name = std::string("scripted_") + build.name;
    const std::optional<EatingStart> start = find_eating_start(build.program, build.earlier, name + "_scout");
    ASSERT_TRUE(start) << "no start of the game put food on the hero's way";
    const std::string script = start->script + rest_of_session(build.earlier);
    const fs::path first = prepared_game(name, script);
    const fs::path second = prepared_game(name + "_again", script);
    // The earlier build starts "readme" at "N": missing here, that is "File not found" (status 1).
    const int expected = build.earlier ? 1 : 0;
    ASSERT_EQ(run_headless(build.program, first, start->clock), expected) << start->clock;
    ASSERT_EQ(run_headless(build.program, second, start->clock), expected) << start->clock;

    const std::optional<int> eaten = shown_points(read_file(first / "03_eaten.txt"));
    ASSERT_TRUE(eaten);
    EXPECT_GT(*eaten, 0);
    const std::string table = read_file(first / "05_table.txt");
    EXPECT_NE(table.find("8\xC2\xB0 Tester"), std::string::npos) << table;  // Esc did not end the entry
    EXPECT_EQ(table.find("Bea"), std::string::npos) << table;
    EXPECT_NE(read_file(first / "score.max").find("\"Tester\""), std::string::npos);
    EXPECT_NE(read_file(first / "06_prompt.txt").find("Giochi Ancora (S/N)?:"), std::string::npos);
    for (const char* shot :
         {"01_title.png", "02_legend.png", "03_eaten.png", "04_table.png", "05_table.png", "06_prompt.png"}) {
      ASSERT_TRUE(fs::exists(first / shot)) << shot;
      EXPECT_EQ(read_file(first / shot), read_file(second / shot)) << shot;
    }
    fs::remove_all(second);
  }
}

TEST(ScriptedGame, TheEarlierBuildHandsOverToReadmeAtItsQuitPoints) {
  struct Case {
    const char* stand_in;  // the outside program's name on disk
    std::string ending;    // what the script does after the start of the game
  };
  // A game that starves without points ends at the play-again prompt.
  const std::string at_prompt = kStarve + std::string("until-text \"Ancora (S/N)\" 10000\nkey \"n\"\nwait 500\n");
  const Case cases[] = {{"readme", at_prompt},
                        {"README.EXE", at_prompt},
                        {"readme.exe", "wait 5000\nkey Esc\nwait 3000\n"}};  // Esc during play
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stand_in);
    const fs::path game = prepared_game("scripted_readme", start_of_game(true, "p", "s") + c.ending);
    // A stand-in for the outside program: it leaves a mark and ends.
    std::ofstream(game / c.stand_in) << "#!/bin/sh\necho started > readme.mark\n";
    fs::permissions(game / c.stand_in, fs::perms::owner_all);
    ASSERT_EQ(run_headless(BRUVIO_EARLY_PROGRAM, game, "2024-05-01 10:03:40"), 0);
    EXPECT_TRUE(fs::exists(game / "readme.mark"));
    fs::remove_all(game);
  }
}

}  // namespace
}  // namespace bruvio::testing
