#include "platform/sdl/pacer.h"

#include <gtest/gtest.h>

namespace vpc {
namespace {

constexpr int64_t ms = 1'000'000;

TEST(Pacer, SleepsOffTheLeadOfTheVirtualClock) {
  Pacer pacer;
  EXPECT_EQ(pacer.sleep_needed(5000 * ms, 100 * ms), 0);  // first call ties the clocks
  struct Step {
    int64_t virtual_ms, wall_ms, sleep_ms;
  };
  const Step steps[] = {
      {5001, 101, 0},                  // in step
      {5001, 100, 0},                  // 1 ms ahead: not worth a sleep
      {5010, 102, 8},                  // ahead by 8 ms
      {5010, 110, 0}, {5010, 125, 0},  // behind by 15 ms: catches up
      {5030, 125, 5},                  // lag within the limit was not dropped
  };
  for (const auto& s : steps)
    EXPECT_EQ(pacer.sleep_needed(s.virtual_ms * ms, s.wall_ms * ms), s.sleep_ms * ms)
        << s.virtual_ms << " at " << s.wall_ms;
}

TEST(Pacer, DropsLagBeyondTwentyMilliseconds) {
  Pacer pacer;
  pacer.sleep_needed(0, 0);
  // Behind by 500 ms: only 20 ms are made up, so the program runs ahead after 20 ms more.
  EXPECT_EQ(pacer.wall_due(10 * ms, 510 * ms), 490 * ms);
  EXPECT_EQ(pacer.sleep_needed(30 * ms, 510 * ms), 0);
  EXPECT_EQ(pacer.sleep_needed(35 * ms, 510 * ms), 5 * ms);
}

TEST(Pacer, ReanchorForgetsAJumpOfTheVirtualClock) {
  Pacer pacer;
  pacer.sleep_needed(0, 0);
  pacer.reanchor();
  // Another program moved the virtual clock on by a minute while this one waited.
  EXPECT_EQ(pacer.sleep_needed(60'000 * ms, 2 * ms), 0);
  EXPECT_EQ(pacer.sleep_needed(60'010 * ms, 2 * ms), 10 * ms);
}

}  // namespace
}  // namespace vpc
