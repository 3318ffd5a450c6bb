// Pieces of the title and end-of-game screens shared between their files.
#pragma once

#include <cstdint>

namespace bruvio72 {

// The two ways the program says goodbye after "N": after the high-score table (A) and after
// the play-again prompt (B). Both end the program.
enum class Farewell { AfterTable, AfterPrompt };
[[noreturn]] void farewell_screen(Farewell which, int16_t SOU_i);

// Prints board number n in its place on the board menu's row, in the current colour.
void print_board_number(int16_t n);

}  // namespace bruvio72
