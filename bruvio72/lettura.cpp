// Loading a board from its board file.
#include "bruvio72/board.h"
#include "bruvio72/procedures.h"
#include "platform/pc.h"
#include "shared/loop_work.h"

namespace bruvio72 {

void LETTURA(BoardLines& BASE_s, Board& VAR_s) {
  M.UX_i = 196;
  // A board number outside 1..8 names no board: the file ".dt" is then not found.
  const bool known_board = M.SCHEMI_i >= 1 && M.SCHEMI_i <= 8;
  const std::string base_name = known_board ? M.FILESCHE_s[M.SCHEMI_i] : std::string();
  {
    vpc::TextInput file(base_name + ".dt");
    for (int y = 1; y <= kBoardRows; ++y) BASE_s[y] = file.read_string();
  }
  fill_board(BASE_s, VAR_s, M.UY_i, [] { return vpc::rnd(); });
  shared::charge_board_fill(static_cast<long>(kBoardColumns) * kBoardRows);
}

}  // namespace bruvio72
