// Scripted headless games on board 1, in players' copies of the game directory with items laid
// on the hero's row. Each is run twice and gives the same screenshots.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "bruvio72/tests/program_run.h"

namespace bruvio72 {
namespace {

namespace fs = std::filesystem;
using testing::Cell;
using testing::file_bytes;

class ScriptedGameOnBoard1 : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(fs::path(BRUVIO72_GAME_DIR) / "schema.dt")) GTEST_SKIP() << "the game directory is not built";
  }
  void TearDown() override {
    for (const fs::path& dir : dirs_) fs::remove_all(dir);
  }
  // A fresh player's copy with `cells` put into board 1.
  fs::path prepared_copy(std::initializer_list<Cell> cells) {
    const fs::path dir = dirs_.emplace_back(vpc::testing::make_temporary_directory("scripted_game"));
    if (!testing::make_player_copy(dir)) return {};
    testing::set_cells(dir / "schema.dt", cells);
    return dir;
  }
  // Two runs of the same game in two copies; their directories, both runs having ended with 0.
  std::pair<fs::path, fs::path> run_twice(std::initializer_list<Cell> cells, const fs::path& script,
                                          const std::string& clock) {
    const fs::path first = prepared_copy(cells), second = prepared_copy(cells);
    if (first.empty() || second.empty()) ADD_FAILURE() << "cannot make the players' copies";
    for (const fs::path& dir : {first, second}) {
      const testing::RunResult run = testing::run_headless(BRUVIO72_PROGRAM, dir, script, clock);
      EXPECT_EQ(run.status, 0) << run.error_output;
    }
    return {first, second};
  }

  std::vector<fs::path> dirs_;
};

TEST_F(ScriptedGameOnBoard1, EatsUsesAToiletAndDiesOfAGreenWall) {
  // Row 2, right of the start: fruit, a toilet, rice, a green wall.
  const auto [first, second] =
      run_twice({{4, 2, '5'}, {6, 2, '6'}, {8, 2, '2'}, {10, 2, 'B'}},
                fs::path(BRUVIO72_SCRIPTS) / "green_wall_board1.script", "2023-04-02 10:00:00");

  const std::string panel = file_bytes(first / "panel.txt");
  EXPECT_NE(panel.find("Riempimento:0 kg"), std::string::npos) << panel;  // the toilet emptied him
  EXPECT_NE(panel.find("30 "), std::string::npos) << panel;               // the fruit's points
  EXPECT_NE(file_bytes(first / "death.txt").find("Indigestione!!! muro verde!!!"), std::string::npos);
  for (const char* shot : {"panel.png", "death.png"}) {
    ASSERT_TRUE(fs::exists(first / shot)) << shot;
    EXPECT_EQ(file_bytes(first / shot), file_bytes(second / shot)) << shot;
  }
}

// Row 2 from column 2 to 13 closed into a corridor (walls below it and at column 14), fruit and a
// toilet right of the start. The clock seeds the set-up's draws so that the monster is placed in
// the corridor, at column 13; shut in with him, the hero cannot miss him.
TEST_F(ScriptedGameOnBoard1, EatsUsesAToiletAndDiesOfTheCreaturesTouch) {
  // clang-format off
  const auto [first, second] = run_twice({{4, 2, '5'}, {5, 2, '6'}, {14, 2, '1'},  // fruit, toilet, end wall
                                          {2, 3, '1'}, {3, 3, '1'}, {4, 3, '1'}, {5, 3, '1'}, {6, 3, '1'},
                                          {7, 3, '1'}, {8, 3, '1'}, {9, 3, '1'}, {10, 3, '1'}, {11, 3, '1'},
                                          {12, 3, '1'}, {13, 3, '1'}},
                                         // clang-format on
                                         fs::path(BRUVIO72_SCRIPTS) / "creature_board1.script", "2023-04-02 08:20:36");

  // After the fruit and the toilet: his points, an empty stomach and the monster in the corridor.
  const std::string panel = file_bytes(first / "panel.txt");
  EXPECT_NE(panel.find("Riempimento:0 kg"), std::string::npos) << panel;
  EXPECT_NE(panel.find(" 30 "), std::string::npos) << panel;
  const std::size_t distance = panel.find("D. Mostro:");
  ASSERT_NE(distance, std::string::npos) << "the monster is not the creature of this clock\n" << panel;
  EXPECT_LE(std::stoi(panel.substr(distance + 10)), 11) << "the monster is not in the corridor\n" << panel;

  // The touch kills without words: the energy gauge is emptied, the hero lies as the dead picture
  // in the corridor, and the play-again prompt follows (30 points do not enter the table).
  const fs::path death_text = first / "death.txt";
  EXPECT_EQ(testing::text_row(death_text, 9).substr(42, 15), std::string(15, ' ')) << file_bytes(death_text);
  EXPECT_NE(testing::text_row(death_text, 11).find("Giochi Ancora (S/N)?:"), std::string::npos);
  for (const char* words : {"Affamato", "Indigestione", "Febbre", "Infarto", "Morto", "bevuto"})
    EXPECT_EQ(file_bytes(death_text).find(words), std::string::npos) << words;
  const testing::Shot death = testing::read_shot(first / "death.png");
  const testing::Shot dead = testing::read_picture(first / "mor2.grh");
  bool lies_in_the_corridor = false;
  for (int J = 0; J + dead.width <= 300 && !lies_in_the_corridor; J += 2)
    lies_in_the_corridor = testing::shows(death, dead, J, 16);
  EXPECT_TRUE(lies_in_the_corridor);

  for (const char* shot : {"panel.png", "death.png"}) {
    ASSERT_TRUE(fs::exists(first / shot)) << shot;
    EXPECT_EQ(file_bytes(first / shot), file_bytes(second / shot)) << shot;
  }
}

}  // namespace
}  // namespace bruvio72
