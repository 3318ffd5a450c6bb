#include "shared/board_cells.h"

namespace shared {

namespace {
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

void vary_wall(std::string& code, int column, int row, int r) {
  if (column > 97 && column < 196 && row > 1 && row < 33 && code == "1") {
    if (r == 3) {
      code = "A";
    } else if (r == 4 && column > 150) {
      code = "B";
    }
  }
}

}  // namespace shared
