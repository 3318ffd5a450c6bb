// The goodbye texts of editions 7.2 and 3.5; each ends the program.
#pragma once

#include <cstdint>

namespace shared {

// The two ways a game says goodbye after "N": after the high-score table (A) and after the
// play-again prompt (B).
enum class Farewell { AfterTable, AfterPrompt };
[[noreturn]] void farewell_screen(Farewell which, int16_t SOU_i);

// The goodbye after quitting from play, on a text screen the caller has set: the screen
// cleared, the thanks in grey with the name blinking, then seven rising tones unless the sound
// is off (SOU_i not 0).
[[noreturn]] void quit_farewell(int16_t SOU_i);

}  // namespace shared
