// The random numbers of the machine: a 24-bit linear congruential generator,
//   state = (state * 16598013 + 12820163) mod 2^24,   next() = state / 2^24.
// It runs through all 2^24 states before it repeats (odd increment, multiplier - 1 divisible by 4),
// gives numbers in [0, 1) in steps of 2^-24, exactly representable as float, and never 1.0.
// The same seed always gives the same sequence.
#pragma once
#include <cstdint>

namespace vpc {

class Random {
 public:
  static constexpr uint32_t kMultiplier = 16598013;
  static constexpr uint32_t kIncrement = 12820163;
  static constexpr uint32_t kStateMask = 0xFFFFFF;
  static constexpr uint32_t kStartState = 0x50000;  // before any seed: a fixed, repeatable sequence

  // Takes the state from all bits of the seed, so that nearby clock readings give different sequences.
  void seed(double value);
  float next();
  uint32_t state() const { return state_; }

 private:
  uint32_t state_ = kStartState;
};

}  // namespace vpc
