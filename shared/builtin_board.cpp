/*
 * Cuts the fixed rows into one-character cells and passes each cell through vary_wall with a
 * random draw, the shorter form taking its draws from the machine and charging the work once the
 * board is filled.
 */
#include "shared/builtin_board.h"

#include "platform/pc.h"
#include "shared/loop_work.h"

namespace shared {

void LETTURA(BoardRows& BASE_s, Board& VAR_s, DirectionSteps& XX_f, DirectionSteps& YY_f, int16_t& /*UU_i*/,
             const Uniform& uniform) {
  // Board rows count from 1 and the table from 0, hence y - 1.
  for (int y = 1; y <= kBoardRows; ++y) BASE_s[y] = std::string(kBuiltinRows[y - 1]);
  for (int y = 1; y <= kBoardRows; ++y) {
    for (int x = 1; x <= kBoardColumns; ++x) {
      std::string& code = VAR_s[x][y];
      code = BASE_s[y].substr(x - 1, 1);
      // One draw for every cell, walls and floor alike, so that a build always takes 6468.
      const int II_i = static_cast<int>(uniform() * 4.0f) + 1;
      // II_i runs from 1 to 4: a draw of 0.74 gives 2.96, cut to 2, plus 1 makes 3.
      vary_wall(code, x, y, II_i);
    }
  }
  for (int i = 1; i <= 8; ++i) XX_f[i] = kRowSteps[i - 1];
  for (int i = 1; i <= 8; ++i) YY_f[i] = kColumnSteps[i - 1];
}

void LETTURA(BoardRows& BASE_s, Board& VAR_s, DirectionSteps& XX_f, DirectionSteps& YY_f, int16_t& UU_i) {
  LETTURA(BASE_s, VAR_s, XX_f, YY_f, UU_i, [] { return vpc::rnd(); });
  charge_board_fill(static_cast<long>(kBoardColumns) * kBoardRows);
}

}  // namespace shared
