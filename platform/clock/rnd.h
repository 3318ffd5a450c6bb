// The random numbers of the machine, a small generator of our own: a 64-bit state advanced by
// a Weyl step (state += 0x9E3779B97F4A7C15) and mixed by the SplitMix64 finaliser; next() takes
// the top 24 bits of the mixed value, so results are multiples of 2^-24 in [0, 1), exactly
// representable as float and never 1.0. The same seed always gives the same sequence.
#pragma once
#include <cstdint>

namespace vpc {

class Random {
 public:
  static constexpr uint64_t kStep = 0x9E3779B97F4A7C15ull;
  static constexpr uint64_t kStartState = 0x5DEECE66Dull;  // before any seed: a fixed, repeatable sequence

  // Takes the state from all bits of the seed, so that nearby clock readings give different sequences.
  void seed(double value);
  float next();
  uint64_t state() const { return state_; }

 private:
  uint64_t state_ = kStartState;
};

}  // namespace vpc
