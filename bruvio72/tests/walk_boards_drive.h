// Walks the hero along a planned route in the real play of a board, headless and in-process:
// each pass gets the arrow key toward the next cell until he stands in it, read from his real
// position, and the walk ends at the exit or where he got stuck.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bruvio72/play/gioco.h"
#include "bruvio72/tests/walk_boards_route.h"
#include "platform/machine/machine.h"

namespace bruvio72::walk {

// Where the hero stands: his pixel position and the window origin.
struct Spot {
  int16_t J = 0, K = 0, IN = 0, HH = 0;
  friend bool operator==(const Spot&, const Spot&) = default;
};

// The position in which the hero stands squarely in a cell, as at the start in (3, 2): his
// picture one pixel right of the cell's left edge, on its top line, on the page that shows it.
Spot standing_in(Cell c);

// A new game of board `board` (1..8) of the game directory that is the current directory,
// played headless by arrow keys, with sound off and a healthy hero. The board is read with
// the random numbers seeded by `seed`, so that the seed picks the wall variants; it may be
// changed in `M.VAR_s` before `start`.
class HeadlessPlay {
 public:
  HeadlessPlay(int board, int seed);

  // Sets the game up and plays its first pass, which draws the window.
  void start();
  // One pass with `key` typed (the empty string: no key). Keeps the hero healthy first.
  Flow press(const std::string& key);
  // Walks from the cell he stands in along `route` (its first cell is that cell). False, with
  // the reason in `failure`, when the play ended or he got stuck on the way.
  bool walk(const std::vector<Cell>& route, std::string& failure);

  Gioco& game() { return *game_; }
  Spot hero() const;
  std::string where() const;
  std::string message_line();  // the screen's message line, row 24
  bool ended() const { return ended_; }
  int passes() const { return passes_; }
  void screenshot(const std::filesystem::path& png);

 private:
  vpc::Machine machine_;
  std::unique_ptr<Gioco> game_;
  bool ended_ = false;
  int passes_ = 0;
};

struct WalkResult {
  bool completed = false;  // the board's completion message came
  std::string failure;     // otherwise: where and why the walk stopped
  int passes = 0;          // passes of the play, the first included
  int route_cells = 0;
};

// Plays board `board` under `seed` from its start to the exit. With `shot` not empty, the
// screen where a failed walk stopped is written there as a PNG.
WalkResult walk_board(int board, int seed, const std::filesystem::path& shot);

}  // namespace bruvio72::walk
