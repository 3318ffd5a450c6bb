#include "platform/rnd.h"

#include <bit>

namespace vpc {

void Random::seed(double value) {
  if (value == 0) value = 0;  // -0 and 0 seed alike
  const auto bits = std::bit_cast<uint64_t>(value);
  // Folds the 64 bits into 24: the mantissa of a seconds-since-midnight reading lies in the middle.
  state_ = static_cast<uint32_t>((bits ^ (bits >> 24) ^ (bits >> 48)) & kStateMask);
}

float Random::next() {
  state_ = (state_ * kMultiplier + kIncrement) & kStateMask;
  return static_cast<float>(state_) / 16777216.0f;
}

}  // namespace vpc
