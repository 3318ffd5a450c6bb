// A scripted headless game on board 4, in a copy of the game directory with a random teleport
// beside the start, a bomb beside the destination and a fixed teleport past it: the hero is
// carried away, takes the bomb, throws it, and comes back. Run twice, it gives the same
// screenshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bruvio72/tests/program_run.h"

namespace {

namespace fs = std::filesystem;

using vpc::testing::read_file;

int run_headless(const fs::path& directory) {
  return vpc::testing::run_headless(BRUVIO72_PROGRAM, directory,
                                    {.script = "game.script", .clock = "2023-04-02 10:00:00", .error_file = {}});
}

// Sets cell (column, row) of a board file's text, both counted from 1.
void put_cell(std::string& board, int column, int row, char code) {
  std::size_t at = 0;
  for (int r = 1; r < row; ++r) at = board.find("\r\n", at) + 2;
  board[at + static_cast<std::size_t>(column - 1)] = code;
}

const char kScript[] = R"(until-text "Premi un tasto..."
key Space
until-text "Schema:"
wait 2000
key Enter
until-text "Energia:" 120000
wait 2000
key Right Right Right Right
until-text "Teletrasporto alle coordinate:" 20000
until-text "Quadro: 1 - 13" 20000
wait 400
key "x"
wait 400
key "x"
wait 400
shot away.png
text away.txt
key Left Left Left Left Left Left Left Left
until-text " Bomba" 20000
key Space
until-text "Bombe esaurite!!" 20000
shot blast.png
text blast.txt
key Right Right Right Right Right Right Right Right Right Right Right Right Right Right Right
wait 600
key Right Right Right Right Right Right Right Right Right Right Right Right Right Right Right
until-text "Teletrasporto (ritorno) alle coordinate:" 20000
until-text "Quadro: 1 - 1 " 20000
wait 400
key "x"
wait 400
key "x"
wait 400
shot home.png
text home.txt
quit
)";

fs::path prepared_game(const char* name) {
  const fs::path directory = bruvio72::testing::fresh_game_copy(BRUVIO72_GAME_DIR, name);
  std::ofstream(directory / "proce.tip", std::ios::binary) << "0\r\n";
  // Board 4 chosen, every board unlocked, theme 1.
  std::ofstream(directory / "schemi.tip", std::ios::binary) << "\" 4\",\" 8\",1\r\n";
  // The destination of board 4 is cell (87, 9): a bomb to its left, a fixed teleport two
  // cells to its right in place of a wall.
  std::string board = read_file(directory / "schema4.dt");
  put_cell(board, 4, 2, 't');
  put_cell(board, 86, 9, '<');
  put_cell(board, 89, 9, 'T');
  std::ofstream(directory / "schema4.dt", std::ios::binary) << board;
  std::ofstream(directory / "game.script") << kScript;
  return directory;
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(ScriptedGame, TeleportsAwayThrowsABombAndComesBack) {
  const fs::path game = BRUVIO72_GAME_DIR;
  for (const char* needed : {"schema4.dt", "score.max", "spaz.grh", "teler.grh", "fuoco.grh", "bomba.grh"})
    if (!fs::exists(game / needed)) GTEST_SKIP() << "the game directory has no " << needed << " yet";
  const fs::path first = prepared_game("scripted_teleport_a"), second = prepared_game("scripted_teleport_b");
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  ASSERT_EQ(run_headless(first), 0);
  ASSERT_EQ(run_headless(second), 0);

  const std::string away = read_file(first / "away.txt");
  EXPECT_TRUE(has(away, "Quadro: 1 - 13")) << away;
  EXPECT_TRUE(has(away, "Teletrasporto alle coordinate: 87 - 9 (Punti x 2)")) << away;
  EXPECT_TRUE(has(read_file(first / "blast.txt"), "Bombe esaurite!!"));
  const std::string home = read_file(first / "home.txt");
  EXPECT_TRUE(has(home, "Quadro: 1 - 1") && !has(home, "Quadro: 1 - 13")) << home;
  EXPECT_TRUE(has(home, "Teletrasporto (ritorno) alle coordinate: 3 - 2 (Punti x 1)")) << home;
  for (const char* shot : {"away.png", "blast.png", "home.png"}) {
    ASSERT_TRUE(fs::exists(first / shot)) << shot;
    EXPECT_EQ(read_file(first / shot), read_file(second / shot)) << shot;
  }
  fs::remove_all(first);
  fs::remove_all(second);
}

}  // namespace
