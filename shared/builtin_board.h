// The one board that editions 3.5 and the first edition carry inside the program: its 33 rows,
// the creature's direction table that follows them, and LETTURA, which copies the rows into the
// board and turns walls beyond column 97 into random wall variants.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "shared/board_cells.h"

namespace shared {

using DirectionSteps = std::array<float, 9>;  // XX_f, YY_f, elements 1..8

// The 33 rows of the board table, row 1 first; each 196 cells of "1" (wall) or " " (floor).
extern const std::array<std::string_view, kBoardRows> kBuiltinRows;
// The direction table after them: the eight row steps, then the eight column steps.
extern const std::array<float, 8> kRowSteps;
extern const std::array<float, 8> kColumnSteps;

// A random number in [0, 1), as the machine's RND gives it.
using Uniform = std::function<float()>;

// Builds the board from the table, drawing one number from `uniform` for each of the 6468 cells
// in row order; UU_i (the level) is passed and never read.
void LETTURA(BoardRows& BASE_s, Board& VAR_s, DirectionSteps& XX_f, DirectionSteps& YY_f, int16_t& UU_i,
             const Uniform& uniform);
// The same with the machine's random numbers.
void LETTURA(BoardRows& BASE_s, Board& VAR_s, DirectionSteps& XX_f, DirectionSteps& YY_f, int16_t& UU_i);

}  // namespace shared
