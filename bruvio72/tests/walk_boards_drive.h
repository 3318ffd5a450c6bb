// Walks the hero along a planned route in the real play of a board, headless and in-process:
// each pass gets the arrow key toward the next cell until he stands in it, read from his real
// position, and the walk ends at the exit or where he got stuck.
#pragma once

#include <filesystem>
#include <string>

namespace bruvio72::walk {

struct WalkResult {
  bool completed = false;  // the board's completion message came
  std::string failure;     // otherwise: where and why the walk stopped
  int passes = 0;          // passes of the play, the first included
  int route_cells = 0;
};

// Plays board `board` (1..8) of the game directory that is the current directory, from its
// start to the exit. With `shot` not empty, the screen at the end is written there as a PNG.
WalkResult walk_board(int board, const std::filesystem::path& shot);

}  // namespace bruvio72::walk
