// The built-in board as the first edition's procedures see it: one-character cell codes.
#pragma once

#include "shared/builtin_board.h"

namespace bruvio {

using shared::Board;
using BoardLines = shared::BoardRows;
using DirectionTable = shared::DirectionSteps;
using shared::kBoardColumns;
using shared::kBoardRows;

// The code of a cell as a character; a cell outside the board reads as 0.
inline char cell(const Board& board, int column, int row) {
  const std::string& code = shared::cell(board, column, row);
  return code.empty() ? '\0' : code[0];
}
inline void set_cell(Board& board, int column, int row, char code) {
  shared::set_cell(board, column, row, std::string_view(&code, 1));
}

}  // namespace bruvio
