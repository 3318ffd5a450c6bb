// Pieces of the title and end-of-game screens shared between their files.
#pragma once

#include <cstdint>
#include <string>

#include "shared/farewell.h"
#include "shared/score_table.h"

namespace bruvio72 {

using shared::Farewell;
using shared::farewell_screen;

// Prints board number n in its place on the board menu's row, in the current colour.
void print_board_number(int16_t n);

// The answer to the play-again question: "N" ends the program with the farewell `after`; "S"
// clears the screen, sets the replay flag and gives true; any other key gives false.
bool play_again_answer(const std::string& key, Farewell after, int16_t SOU_i);

}  // namespace bruvio72
