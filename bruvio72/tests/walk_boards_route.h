// A route for the hero across a board, from cell to cell, that the move rules let him walk:
// floor and harmless items only, one-way streets as the move keys see them, and no touch of a
// green wall, a teleport, a toilet or a dangerous item on the way.
#pragma once

#include <string>
#include <vector>

#include "bruvio72/module.h"

namespace bruvio72::walk {

struct Cell {
  int column = 0, row = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// The cells from `start` to the floor cell beside the exit "U" (both included); empty when
// no such route exists.
std::vector<Cell> plan_route(const Board& board, Cell start);

// Where the exit is: the cell holding "U" (column 0 when the board has none).
Cell exit_cell(const Board& board);

std::string describe(Cell cell);

}  // namespace bruvio72::walk
