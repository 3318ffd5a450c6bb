/*
 * Draws sequences from seeded generators and checks that equal seeds repeat, nearby seeds part,
 * and values stay in [0, 1) on a grid of 2^-24. The helper builds a fresh generator for each
 * sequence, so no state passes from one call to the next. The last test sets such a sequence
 * against the free functions, called while a Machine is alive.
 */
#include "platform/clock/rnd.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/pc.h"
#include "platform/tests/temp_dir_fixture.h"

namespace vpc {
namespace {

std::vector<float> draws(double seed, int count) {
  Random random;
  random.seed(seed);
  std::vector<float> values;
  for (int i = 0; i < count; ++i) values.push_back(random.next());
  return values;
}

TEST(Random, SameSeedSameSequenceAndNearbyClockReadingsDiffer) {
  EXPECT_EQ(draws(43200.5, 50), draws(43200.5, 50));
  // Readings of the clock one tick apart, as float seconds since midnight.
  const float tick = 1.0f / 18.2f;
  EXPECT_NE(draws(43200.0f, 5), draws(43200.0f + tick, 5));
  EXPECT_NE(draws(0.0, 5), draws(tick, 5));
  // Negative zero equals zero but carries a sign bit, so a seed taken from the raw bits alone
  // would part these two.
  EXPECT_EQ(draws(0.0, 5), draws(-0.0, 5));
}

TEST(Random, StaysWithinZeroToOneInStepsOfTwoToTheMinus24) {
  Random random;
  random.seed(12345.0);
  float lowest = 1.0f, highest = 0.0f;
  for (int step = 0; step < 2'000'000; ++step) {
    const float value = random.next();
    ASSERT_GE(value, 0.0f);
    ASSERT_LT(value, 1.0f);
    // Multiplying by 2^24 only moves the exponent, so the product is exact and a value on the grid
    // survives the cast to an integer and back.
    ASSERT_EQ(value * 16777216.0f, static_cast<float>(static_cast<uint32_t>(value * 16777216.0f)));
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
  }
  EXPECT_LT(lowest, 1e-5f);
  EXPECT_GT(highest, 1.0f - 1e-5f);
}

TEST(Random, WholeNumbersFromOneToSixAreEvenlySpread) {
  Random random;
  random.seed(30000.25);
  std::array<int, 6> counts{};
  const int total = 60000;
  // The cast truncates: a draw of 0.5 gives 3.0 and lands in counts[3]. Index 6 would need a draw
  // of 1.0.
  for (int i = 0; i < total; ++i) ++counts[static_cast<std::size_t>(random.next() * 6.0f)];
  for (int count : counts) EXPECT_NEAR(count, total / 6, total / 6 / 20);
}

TEST(Random, FacadeDrawsFromTheMachinesGenerator) {
  Machine machine(testing::headless_settings());
  randomize(43210.5);
  const std::vector<float> expected = draws(43210.5, 3);
  for (float value : expected) EXPECT_EQ(rnd(), value);
}

}  // namespace
}  // namespace vpc
