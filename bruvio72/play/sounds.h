// The speaker as the play uses it: tunes and tones that only sound while the sound is on.
#pragma once

#include <string_view>

namespace bruvio72 {

// Plays `mml` while the sound is on; else plays `rest` (nothing when it is empty).
void tune(std::string_view mml, std::string_view rest = {});
// A tone while the sound is on.
void tone(double hertz, double ticks);

}  // namespace bruvio72
