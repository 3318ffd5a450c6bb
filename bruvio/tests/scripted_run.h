// Headless runs of the game programs in a copy of the game directory, and the pieces of their
// scripts: the title's choices, a walk of the hero that writes the text grid as it goes, and
// the scout that finds a game start in which the walk reaches food.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/tests/headless_run.h"

namespace bruvio::testing {

namespace fs = std::filesystem;

using vpc::testing::read_file;

// The exit status of the program run headless in `directory` with its "game.script".
inline int run_headless(const char* program, const fs::path& directory, const std::string& clock) {
  return vpc::testing::run_headless(program, directory, {.script = "game.script", .clock = clock, .error_file = {}});
}

// A fresh copy of the game directory whose eighth score is 0, so that any points enter the table.
inline fs::path prepared_game(const std::string& name, const std::string& script) {
  const fs::path directory = fs::current_path() / name;
  fs::remove_all(directory);
  fs::copy(BRUVIO_GAME_DIR, directory, fs::copy_options::recursive);
  std::ofstream(directory / "score.max", std::ios::binary)
      << "\"Bruvio\",\" 1500\"\r\n\"Mostro\",\" 1200\"\r\n\"Vecchio\",\" 1000\"\r\n\"Rita\",\" 800\"\r\n"
         "\"Piero\",\" 600\"\r\n\"Elena\",\" 400\"\r\n\"Toni\",\" 250\"\r\n\"Bea\",\" 0\"\r\n";
  std::ofstream(directory / "game.script") << script;
  return directory;
}

// From the title to the first pass of play: level and overview keys, then the legend, shot once
// complete (the later build waits for a key after it, the earlier one goes on at once).
inline std::string start_of_game(bool earlier, const char* level, const char* overview) {
  std::string s = std::string("until-text \"rincipiante\" 10000\nkey \"") + level +
                  "\"\nuntil-text \"Schema globale\" 10000\nkey \"" + overview + "\"\n";
  if (earlier) return s + "until-text \"G=senza schema\" 60000\nshot 02_legend.png\n";
  return s + "until-text \"Premi un tasto\" 60000\nshot 02_legend.png\nkey Space\n";
}

// Holding Space (a key that moves nothing) until the hero starves: at most 1500 counted passes,
// which ten minutes of key repeat cover even at 400 ms a pass. The keys left over are ignored by
// the name entry and the play-again question.
inline constexpr const char* kStarve = "hold Space 600000\n";

// The points on the message line of a text grid ("Punti 50"), if it shows them.
inline std::optional<int> shown_points(const std::string& grid) {
  std::istringstream lines(grid);
  std::string line;
  for (int row = 1; row <= 23 && std::getline(lines, line); ++row)
    if (row == 23) {
      const std::size_t at = line.find("Punti");
      if (at == std::string::npos) return std::nullopt;
      return std::atoi(line.c_str() + at + 5);
    }
  return std::nullopt;
}

// The hero's walk from the start: down his corridor, right along the row it opens onto across
// two pagings, down at its end and right again along the long corridor below. One key a move, in
// batches of five, each followed by three seconds that are ample for the game to take them (a
// pass is under 100 ms, a redraw under 400 ms), so that the walk counts moves, not time. Every
// piece of ten moves ends by writing the text grid to its own file: the points stay on the
// message line for 30 counted passes after an item, so the grid after it shows them.
struct Walk {
  std::vector<std::string> pieces;
  std::vector<std::string> grids;  // the text file each piece writes
};

inline Walk hero_walk() {
  struct Leg {
    const char* key;
    int moves;
  };
  const Leg legs[] = {{"Down", 24}, {"Right", 218}, {"Down", 24}, {"Right", 400}};
  Walk walk;
  std::string piece;
  int batches = 0, moves = 0;
  for (const Leg& leg : legs)
    for (int left = leg.moves; left > 0;) {
      const int batch = left < 5 ? left : 5;
      piece += "key";
      for (int i = 0; i < batch; ++i) piece += std::string(" ") + leg.key;
      piece += "\nwait 3000\n";
      left -= batch;
      moves += batch;
      if (++batches % 2 == 0 || left == 0) {
        walk.grids.push_back("walk_" + std::to_string(moves) + ".txt");
        walk.pieces.push_back(piece + "text " + walk.grids.back() + "\n");
        piece.clear();
      }
    }
  return walk;
}

// A game start in which the walk reaches food, and the piece of the walk after which the
// message line shows the points: the script until then, the same in the scout and the real run.
struct EatingStart {
  std::string clock;
  std::string script;
};

// The items lie where the clock-seeded generator put them, so the first game is started at a
// few clock readings in turn; each is played once with the whole walk, and the first in which
// the message line shows points above 0 is kept, the walk cut right after that grid. Most
// starts give food (the creature or a toilet on the way can spoil one), so a dozen is plenty.
inline std::optional<EatingStart> find_eating_start(const char* program, bool earlier, const std::string& name) {
  const char* clocks[] = {"2024-05-01 10:03:40", "2024-05-01 11:00:00", "2024-06-02 08:15:27", "2024-07-14 16:42:05",
                          "2024-09-30 21:10:55", "2024-11-11 06:30:12", "2025-01-20 13:05:48", "2025-03-03 19:59:01",
                          "2025-04-18 07:21:36", "2025-06-09 12:47:19", "2025-08-25 17:33:50", "2025-10-06 22:08:14"};
  // The first game is the expert's: toilets come seldom there, so few block the way.
  // The title is shot once its choice box is complete and its animation has begun; items gather
  // for five minutes while the hero stands at the start.
  const std::string opening = "until-text \"Esperto\" 10000\nwait 3000\nshot 01_title.png\n" +
                              start_of_game(earlier, "e", "s") + "wait 300000\n";
  const Walk walk = hero_walk();
  std::string whole = opening;
  for (const std::string& piece : walk.pieces) whole += piece;
  for (const char* clock : clocks) {
    const fs::path scout = prepared_game(name, whole + "quit\n");
    run_headless(program, scout, clock);
    std::string script = opening;
    for (std::size_t i = 0; i < walk.pieces.size(); ++i) {
      script += walk.pieces[i];
      const std::optional<int> points = shown_points(read_file(scout / walk.grids[i]));
      if (points && *points > 0) {
        fs::remove_all(scout);
        return EatingStart{clock, script};
      }
    }
  }
  return std::nullopt;
}

}  // namespace bruvio::testing
