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

// Esc on a title or credits screen: the edition's replay file reset, text mode (in the default
// colours where asked), the screen cleared, the end. The editions write their replay file each
// in its own way, so each passes its own reset.
[[noreturn]] void leave_to_dos(void (*reset_replay_file)(), bool default_colours);

}  // namespace shared
