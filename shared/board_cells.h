// The board in memory as every edition keeps it: one-character cell codes, read and written
// safely, and the random wall variants that a board takes on while it is filled.
#pragma once

#include <array>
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

// A wall "1" of columns 98..195, rows 2..32 becomes the wall variant "A" when its draw r (1..4)
// is 3, and beyond column 150 the green wall "B" when it is 4; every other cell keeps its code.
void vary_wall(std::string& code, int column, int row, int r);

}  // namespace shared
