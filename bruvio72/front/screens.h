// Pieces of the title and end-of-game screens shared between their files.
#pragma once

#include <cstdint>

#include "shared/farewell.h"
#include "shared/score_table.h"

namespace bruvio72 {

using shared::Farewell;
using shared::farewell_screen;

// Prints board number n in its place on the board menu's row, in the current colour.
void print_board_number(int16_t n);

}  // namespace bruvio72
