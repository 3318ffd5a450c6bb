/*
 * Reads and writes board cells within bounds, redraws random positions until one is floor, and
 * turns some walls into variants.
 */
#include "shared/board_cells.h"

#include "shared/random_whole.h"

namespace shared {

namespace {
// cell returns a reference, so the empty code has to outlive the call.
const std::string kEmptyCode;
}

const std::string& cell(const Board& board, int column, int row) {
  if (column < 0 || column > kBoardColumns || row < 0 || row > kBoardRows) return kEmptyCode;
  return board[column][row];
}

void set_cell(Board& board, int column, int row, std::string_view code) {
  if (column < 0 || column > kBoardColumns || row < 0 || row > kBoardRows) return;
  board[column][row] = std::string(code);
}

void random_floor_cell(const Board& board, int last_column, int16_t& column, int16_t& row, int16_t* kind,
                       WholeDraw draw) {
  if (draw == nullptr) draw = random_whole;
  do {
    column = draw(1, last_column);
    row = draw(1, 32);
    // Drawn on rejected tries too, so with kind given each try takes three numbers from the
    // source.
    if (kind != nullptr) *kind = draw(1, 2);
  } while (cell(board, column, row) != " ");
}

void vary_wall(std::string& code, int column, int row, int r) {
  if (column > 97 && column < 196 && row > 1 && row < 33 && code == "1") {
    if (r == 3) {
      code = "A";
    } else if (r == 4 && column > 150) {
      // With r at 4, column 150 keeps "1" and column 151 becomes "B".
      code = "B";
    }
  }
}

}  // namespace shared
