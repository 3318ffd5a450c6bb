// The one board that editions 3.5 and the first edition carry inside the program: its 33 rows,
// the creature's direction table that follows them, and LETTURA, which copies the rows into the
// board and turns walls beyond column 97 into random wall variants.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace shared {

inline constexpr int kBoardColumns = 196;  // board proper: columns 1..196
inline constexpr int kBoardRows = 33;      //               rows 1..33

// The board: VAR_s[column][row], columns 0..196, rows 0..33; one-character codes.
using Board = std::array<std::array<std::string, kBoardRows + 1>, kBoardColumns + 1>;
using BoardRows = std::array<std::string, kBoardRows + 1>;  // BASE_s, rows 1..33
using DirectionSteps = std::array<float, 9>;                // XX_f, YY_f, elements 1..8

// The code of cell (column, row); outside columns 0..196 and rows 0..33 it reads as the empty
// code, so the neighbours of border cells can be asked for without leaving the array.
const std::string& cell(const Board& board, int column, int row);
// Sets the code of a cell inside the array; a cell outside it is left alone.
void set_cell(Board& board, int column, int row, std::string_view code);

// The 33 rows of the board table, row 1 first; each 196 cells of "1" (wall) or " " (floor).
extern const std::array<std::string_view, kBoardRows> kBuiltinRows;
// The direction table after them: the eight row steps, then the eight column steps.
extern const std::array<float, 8> kRowSteps;
extern const std::array<float, 8> kColumnSteps;

// A random number in [0, 1), as the machine's RND gives it.
using Uniform = std::function<float()>;

// Builds the board from the table, drawing one number from `uniform` for each of the 6468 cells
// in row order; UU_i (the level) is passed and never read.
void LETTURA(BoardRows& BASE_s, Board& VAR_s, DirectionSteps& XX_f, DirectionSteps& YY_f,
             int16_t& UU_i, const Uniform& uniform);
// The same with the machine's random numbers.
void LETTURA(BoardRows& BASE_s, Board& VAR_s, DirectionSteps& XX_f, DirectionSteps& YY_f,
             int16_t& UU_i);

}  // namespace shared
