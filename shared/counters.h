// The 16-bit counters of the games stop at their limits instead of wrapping around.
#pragma once

#include <cstdint>

namespace shared {

// Adds `delta` to a 16-bit counter, stopping at -32768 and 32767.
inline void add_capped(int16_t& counter, int delta) {
  int value = counter + delta;
  if (value > 32767) value = 32767;
  if (value < -32768) value = -32768;
  counter = static_cast<int16_t>(value);
}

}  // namespace shared
