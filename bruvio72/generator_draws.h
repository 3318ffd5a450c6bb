// The random numbers that the play draws: the machine's RND, or a scripted list in tests.
#pragma once

#include <cstdint>
#include <functional>

namespace bruvio72 {

// The next draw in [0, 1).
float play_rnd();
// A random whole number from low to high: INT(RND * (high - low + 1)) + low, in single precision.
int16_t random_whole(int low, int high);
// The same draw without the cut to 16 bits.
int random_whole_wide(int low, int high);
// Replaces the machine's RND by `source`; an empty function gives the machine's back.
void set_draw_source(std::function<float()> source);

}  // namespace bruvio72
