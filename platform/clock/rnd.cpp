/*
 * Seeding replaces the whole state and each draw advances it, so results depend only on the last
 * seed and the number of draws since.
 */
#include "platform/clock/rnd.h"

#include <bit>

namespace vpc {

void Random::seed(double value) {
  if (value == 0) value = 0;  // -0 and 0 seed alike
  state_ = std::bit_cast<uint64_t>(value);
}

float Random::next() {
  state_ += kStep;
  uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return static_cast<float>(z >> 40) / 16777216.0f;
}

}  // namespace vpc
