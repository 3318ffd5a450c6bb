// The board in memory as every edition keeps it: one-character cell codes, read and written
// safely, the random floor cell the creature is placed on, and the random wall variants that a
// board takes on while it is filled.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace shared {

inline constexpr int kBoardColumns = 196;  // board proper: columns 1..196
inline constexpr int kBoardRows = 33;      //               rows 1..33

// The board: VAR_s[column][row], columns 0..196, rows 0..33; one-character codes or empty.
using Board = std::array<std::array<std::string, kBoardRows + 1>, kBoardColumns + 1>;
using BoardRows = std::array<std::string, kBoardRows + 1>;  // the text rows, 1..33

// The code of cell (column, row); outside columns 0..196 and rows 0..33 it reads as the empty
// code, so the neighbours of border cells can be asked for without leaving the array.
const std::string& cell(const Board& board, int column, int row);
// Sets the code of a cell inside the array; a cell outside it is left alone.
void set_cell(Board& board, int column, int row, std::string_view code);

// Draws a random floor cell (code " ") of columns 1..last_column and rows 1..32, where the
// creature is placed: the column, the row and, when `kind` is given, the creature's kind 1..2,
// drawn again until the cell is floor. It does not end on a board without such a cell. The
// draws are `random_whole`'s unless an edition passes its own source of whole numbers.
using WholeDraw = int16_t (*)(int low, int high);
void random_floor_cell(const Board& board, int last_column, int16_t& column, int16_t& row, int16_t* kind,
                       WholeDraw draw = nullptr);

// A wall "1" of columns 98..195, rows 2..32 becomes the wall variant "A" when its draw r (1..4)
// is 3, and beyond column 150 the green wall "B" when it is 4; every other cell keeps its code.
void vary_wall(std::string& code, int column, int row, int r);

}  // namespace shared
