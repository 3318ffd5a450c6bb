// The machine's one clock. It counts virtual nanoseconds of local civil time from
// 1970-01-01 00:00:00 (no time zone: the machine only knows the wall-clock reading it was set to).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vpc {

inline constexpr int64_t kNsPerSecond = 1'000'000'000;
inline constexpr int64_t kNsPerMs = 1'000'000;
inline constexpr int64_t kNsPerDay = 86'400 * kNsPerSecond;

// The years the machine's clock holds: a start outside them is refused. From their end the clock
// can still run for more than a century before its count of nanoseconds would overflow.
inline constexpr int kFirstClockYear = 1980;
inline constexpr int kLastClockYear = 2099;

class VirtualClock {
 public:
  explicit VirtualClock(int64_t start_ns) : now_ns_(start_ns) {}
  int64_t now_ns() const { return now_ns_; }
  // Time moves on; a step that would pass the largest count stops there.
  void advance(int64_t ns) {
    if (__builtin_add_overflow(now_ns_, ns, &now_ns_)) now_ns_ = ns > 0 ? INT64_MAX : INT64_MIN;
  }
  // Moves to a later time; an earlier one is ignored (the clock never runs back).
  void move_to(int64_t ns) {
    if (ns > now_ns_) now_ns_ = ns;
  }
  // Seconds since midnight, as the machine's TIMER gives them: wraps to 0 at midnight.
  float seconds_since_midnight() const;
  std::string date() const;  // "MM-DD-YYYY"

 private:
  int64_t now_ns_;
};

// Nanoseconds of the civil time given; fields are not checked.
int64_t civil_time_ns(int year, int month, int day, int hour, int minute, int second);
// "YYYY-MM-DD hh:mm:ss" with every field in range and the year one the clock holds, else nothing.
std::optional<int64_t> parse_clock_start(std::string_view text);
// Whether a reading handed over by another program can be the clock's: from the first year on,
// and less than a century past the last year a run may start in.
bool clock_can_hold(int64_t ns);
// The host's local time now.
int64_t host_local_time_ns();

}  // namespace vpc
