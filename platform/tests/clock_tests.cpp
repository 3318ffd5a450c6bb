/*
 * Checks the virtual clock at two levels: directly, by parsing a start time and moving a
 * VirtualClock, and through a headless Machine, where timer(), date(), busy_wait() and
 * charge_work() find the clock without being handed a machine. The Machine must therefore be
 * constructed before those calls. Expected values follow from a fixed start plus the nanoseconds
 * advanced or charged.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/clock/clock.h"
#include "platform/machine/machine.h"
#include "platform/pc.h"

namespace vpc {
namespace {

// Validity covers the calendar as well as the layout: 29 February passes in 2024 but not in 2023,
// and a month without its leading zero, a T as separator or a trailing blank is refused.
TEST(ClockStart, AcceptsOnlyWholeValidTimes) {
  struct Case {
    const char* text;
    bool valid;
  };
  const Case cases[] = {
      // clang-format off
      {"2024-02-29 23:59:59", true},  {"2000-01-01 00:00:00", true},  {"2023-02-29 12:00:00", false},
      {"2024-04-31 12:00:00", false}, {"2024-13-01 12:00:00", false}, {"2024-00-10 12:00:00", false},
      {"2024-01-01 24:00:00", false}, {"2024-01-01 12:60:00", false}, {"2024-01-01 12:00:60", false},
      {"2024-1-01 12:00:00", false},  {"2024-01-01T12:00:00", false}, {"2024-01-01 12:00", false},
      {"", false},                    {"2024-01-01 12:00:00 ", false},
      // The years the machine's clock holds, and past them.
      {"1980-01-01 00:00:00", true},  {"2099-12-31 23:59:59", true},  {"1979-12-31 23:59:59", false},
      {"2100-01-01 00:00:00", false}, {"2262-04-11 23:47:17", false}, {"9999-12-31 23:59:59", false},
      // clang-format on
  };
  for (const Case& c : cases) EXPECT_EQ(parse_clock_start(c.text).has_value(), c.valid) << c.text;
}

TEST(ClockReading, SecondsSinceMidnightAndDateWrapTogether) {
  struct Case {
    const char* start;
    int64_t advance_ns;
    float seconds;
    const char* date;
  };
  // 10:30:15 is 10 * 3600 + 30 * 60 + 15 = 37815 seconds, and 250 ms add the 0.25. In the next row
  // 1.5 s after 23:59:59 gives 0.5 s on the leap day.
  const Case cases[] = {
      {"2024-03-01 00:00:00", 0, 0.0f, "03-01-2024"},
      {"2024-03-01 10:30:15", 250 * kNsPerMs, 37815.25f, "03-01-2024"},
      {"2024-02-28 23:59:59", 1500 * kNsPerMs, 0.5f, "02-29-2024"},
      {"2023-12-31 23:59:59", 2 * kNsPerSecond, 1.0f, "01-01-2024"},
      {"1999-12-31 23:00:00", 3 * kNsPerDay, 82800.0f, "01-03-2000"},
  };
  for (const Case& c : cases) {
    VirtualClock clock(*parse_clock_start(c.start));
    clock.advance(c.advance_ns);
    EXPECT_FLOAT_EQ(clock.seconds_since_midnight(), c.seconds) << c.start;
    EXPECT_EQ(clock.date(), c.date) << c.start;
  }
}

TEST(ClockReading, AStepPastTheLargestCountStopsThere) {
  VirtualClock clock(*parse_clock_start("2099-12-31 23:59:59"));
  // Added to a start above zero this would overflow int64_t, so the clock has to stop at the limit
  // instead of wrapping to a negative time.
  clock.advance(INT64_MAX);
  EXPECT_EQ(clock.now_ns(), INT64_MAX);
}

TEST(ClockReading, TheClockNeverRunsBack) {
  VirtualClock clock(1000);
  // A target in the past is ignored without an error.
  clock.move_to(500);
  EXPECT_EQ(clock.now_ns(), 1000);
  clock.move_to(2000);
  EXPECT_EQ(clock.now_ns(), 2000);
}

TEST(ClockFacade, TimerAndDateComeFromTheVirtualClock) {
  Settings settings;
  settings.headless = true;
  settings.clock_start = "1995-06-15 23:59:58";
  Machine machine(settings);
  EXPECT_EQ(date(), "06-15-1995");
  EXPECT_NEAR(timer(), 86398.0f, 0.01f);
  // Two seconds reach midnight and the third gives 1.0 on the next day.
  machine.advance_ns(3 * kNsPerSecond);
  EXPECT_NEAR(timer(), 1.0f, 0.01f);
  EXPECT_EQ(date(), "06-16-1995");
}

TEST(ClockFacade, BusyWaitIsOneChargeOfItsCounts) {
  Settings settings;
  settings.headless = true;
  settings.clock_start = "2024-01-01 08:00:00";
  Machine machine(settings);
  for (Processor processor : kAllProcessors) {
    run_on(processor);
    for (long counts : {0L, 1L, 40'000L}) {
      // The clock runs on from round to round, so the difference is compared and not the absolute
      // time.
      const int64_t before = machine.clock().now_ns();
      busy_wait(counts);
      EXPECT_EQ(machine.clock().now_ns() - before, counts * cost_ns(Cost::BusyWaitCount, processor)) << counts;
    }
  }
}

TEST(ClockFacade, WorkOfALoopIsChargedOnTheChosenProcessor) {
  Settings settings;
  settings.headless = true;
  settings.clock_start = "2024-01-01 08:00:00";
  Machine machine(settings);
  for (Processor processor : kAllProcessors) {
    run_on(processor);
    // For -3 the expected charge is max(-3, 0) = 0: a negative count must not turn the clock back.
    for (long count : {-3L, 0L, 6'468L}) {
      const int64_t before = machine.clock().now_ns();
      charge_work(Cost::RealOp, count);
      EXPECT_EQ(machine.clock().now_ns() - before, std::max(count, 0L) * cost_ns(Cost::RealOp, processor)) << count;
    }
  }
}

}  // namespace
}  // namespace vpc
