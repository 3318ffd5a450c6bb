// The board in memory and its cell alphabet: reading cells safely, filling the board from
// its text lines with the random wall variants, and the picture each cell code is drawn with.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "bruvio72/module.h"
#include "shared/board_cells.h"

namespace bruvio72 {

using shared::cell;
using shared::set_cell;

// Fills the board proper from its 33 lines, drawing one random number per cell (r = 1..4 from
// `uniform`, a draw in [0, 1)) and turning walls of columns 98..195, rows 2..32 into variants.
// UY_i becomes the row of the last exit met.
void fill_board(const BoardRows& BASE_s, Board& VAR_s, int16_t& UY_i, const std::function<float()>& uniform);

// The cell lookup string: a code's position in it chooses its picture.
inline constexpr std::string_view kCellLookup = "E+01GF234(/&.5-$,*'869ABtTSRVMPICUDLXYZW:;<H7)";

// The picture index of a cell code under the one-way rule MULTA_i (0 for a code not in the
// lookup string, such as the floor; the empty code finds position 1).
int16_t picture_index(std::string_view code, int16_t MULTA_i);
// True for the indexes that are not drawn while items are hidden.
bool hidden_while_items_hidden(int16_t OGMAP_i);

// The picture names 1..51 in their order.
extern const std::array<std::string_view, 52> kFigureNames;

}  // namespace bruvio72
