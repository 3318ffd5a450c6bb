// The program itself, headless and scripted from the credits page, in a player's copy of the
// built game directory: into a game, and a whole round to the farewell screen.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bruvio72/tests/program_run.h"

namespace bruvio72 {
namespace {

namespace fs = std::filesystem;
using testing::file_bytes;
using testing::text_row;

class FrontRun : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path game = BRUVIO72_GAME_DIR;
    for (const char* needed : {"score.max", "brpres33.grf", "brgra.grh", "schema.dt", "schemac.grh"})
      if (!fs::exists(game / needed)) GTEST_SKIP() << "the game directory has no " << needed << " yet";
    dir_ = vpc::testing::make_temporary_directory("front_run");
    ASSERT_TRUE(testing::make_player_copy(dir_, testing::Setup::Kept));
  }
  // The setup program runs first when it is in the game directory; Enter keeps the stored choice.
  std::string setup_keys() const {
    return fs::exists(dir_ / "ritmo2") ? "until-text \"- Processore -\"\nwait 1000\nshot setup.png\nkey Enter\n" : "";
  }
  void TearDown() override {
    if (!dir_.empty()) fs::remove_all(dir_);
  }
  fs::path dir_;
};

TEST_F(FrontRun, CreditsTitleBoardMenuLegendAndPlay) {
  std::ofstream(dir_ / "run.script") << setup_keys()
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
  const testing::RunResult run = testing::run_headless(BRUVIO72_PROGRAM, dir_, "run.script", "2023-04-02 10:00:00");
  EXPECT_EQ(run.status, 0) << run.error_output;
  for (const char* shot : {"credits.png", "title.png", "legend.png", "play.png"})
    EXPECT_TRUE(fs::exists(dir_ / shot)) << shot;
  // Leaving the title for a game stores the board choice: board 1, only board 1 unlocked.
  EXPECT_EQ(file_bytes(dir_ / "schemi.tip"), "\" 1\",\" 1\",1\r\n");
}

// Fruit and a good mushroom on the hero's row, then a green wall: 110 points, above the eighth
// place (100). A green wall below the start ends the second game without points.
TEST_F(FrontRun, ARoundFromTheCreditsThroughTheTableAndPlayAgainToTheFarewell) {
  testing::set_cells(dir_ / "schema.dt", {{4, 2, '5'}, {5, 2, '+'}, {6, 2, 'B'}, {3, 3, 'B'}});
  const std::string shipped_scores = file_bytes(dir_ / "score.max");
  {
    std::ifstream round(fs::path(BRUVIO72_SCRIPTS) / "credits_to_farewell.script");
    std::ofstream(dir_ / "round.script") << setup_keys() << round.rdbuf();
  }
  const testing::RunResult run = testing::run_headless(BRUVIO72_PROGRAM, dir_, "round.script", "2023-04-02 10:00:00");
  // The farewell ends the program by itself: the script's last line would stop a program still
  // running with status 3. The title came back without the credits page, or the script, which
  // presses no key for it, would have stopped there.
  ASSERT_EQ(run.status, 0) << run.error_output;
  for (const char* shot : {"credits.png", "title.png", "legend.png", "play.png", "death.png", "table.png", "name.png",
                           "table_question.png", "title_again.png", "prompt.png", "farewell.png"})
    EXPECT_TRUE(fs::exists(dir_ / shot)) << shot;
  if (fs::exists(dir_ / "ritmo2")) { EXPECT_TRUE(fs::exists(dir_ / "setup.png")); }

  EXPECT_NE(text_row(dir_ / "credits.txt", 4).find("- BRUVIO 7.2 -"), std::string::npos);
  EXPECT_NE(text_row(dir_ / "title.txt", 8).find("*** 30° Anniversario (1993-2023) ***"), std::string::npos);
  EXPECT_NE(text_row(dir_ / "title.txt", 19).find("Schema:  1  2  3  4  5  6  7  8"), std::string::npos);
  const std::string death = file_bytes(dir_ / "death.txt");
  EXPECT_NE(death.find("Indigestione!!! muro verde!!!"), std::string::npos) << death;
  EXPECT_NE(death.find(" 110 "), std::string::npos) << death;

  // The name field while typing, then the sorted table with the newcomer eighth and the question.
  EXPECT_NE(text_row(dir_ / "name.txt", 20).find("Tester_...."), std::string::npos);
  EXPECT_NE(text_row(dir_ / "table_question.txt", 13).find(" 8° Tester"), std::string::npos);
  EXPECT_NE(text_row(dir_ / "table_question.txt", 13).find("110 Punti"), std::string::npos);
  EXPECT_NE(text_row(dir_ / "table_question.txt", 19).find("Giochi ancora(S/N)?:"), std::string::npos);
  const std::size_t eighth = shipped_scores.rfind("\r\n", shipped_scores.size() - 3) + 2;
  EXPECT_EQ(file_bytes(dir_ / "score.max"), shipped_scores.substr(0, eighth) + "\"Tester\",\" 110\"\r\n");
  // "S" stored the replay flag; the second game, without points, ends at the plain prompt.
  EXPECT_EQ(file_bytes(dir_ / "rese.tmp"), "1,0\r\n");
  EXPECT_NE(text_row(dir_ / "prompt.txt", 11).find("Giochi Ancora (S/N)?:"), std::string::npos);
  EXPECT_NE(text_row(dir_ / "prompt.txt", 21).find(" 0 "), std::string::npos);
  EXPECT_EQ(text_row(dir_ / "farewell.txt", 1).rfind("Grazie per aver giocato a", 0), 0u);
}

}  // namespace
}  // namespace bruvio72
