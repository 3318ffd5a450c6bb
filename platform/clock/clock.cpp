/*
 * Turns calendar dates and times into the clock's signed nanosecond count and back. Both
 * directions pass through a whole number of days since 1970-01-01: fields become days and are
 * scaled up, while a date reading floors the count to days and unpacks them. Range checks sit in
 * the parser and clock_can_hold, not in the conversions.
 */
#include "platform/clock/clock.h"

#include <cstdio>
#include <ctime>

namespace vpc {
namespace {

// Days from 1970-01-01 to the given date of the proleptic Gregorian calendar.
int64_t days_from_civil(int64_t y, int64_t m, int64_t d) {
  // Years are counted from March, so a leap day ends its year and the month formula needs no leap
  // case. 1970-01-01 becomes year 1969, day 306: 4 * 146097 + 135080 - 719468 = 0.
  y -= m <= 2 ? 1 : 0;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

struct CivilDate {
  int64_t year;
  int month;
  int day;
};

CivilDate civil_from_days(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Counts months from March as 0, so 10 and 11 are January and February of the next civil year.
  const int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

// Rounds down where / rounds towards zero: a nanosecond before 1970 belongs to day -1, not day 0.
int64_t floor_div(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

bool is_leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int days_in_month(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && is_leap(y) ? 29 : kDays[m - 1];
}

// Reads exactly `width` digits at `pos`.
std::optional<int> digits(std::string_view text, std::size_t pos, std::size_t width) {
  // No bounds check here: the caller must already know that the text reaches pos + width.
  int value = 0;
  for (std::size_t i = pos; i < pos + width; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

float VirtualClock::seconds_since_midnight() const {
  // The day's remainder is taken in integers because a float's 24 significant bits could not hold
  // seconds since 1970 exactly.
  const int64_t of_day = now_ns_ - floor_div(now_ns_, kNsPerDay) * kNsPerDay;
  return static_cast<float>(static_cast<double>(of_day) / static_cast<double>(kNsPerSecond));
}

std::string VirtualClock::date() const {
  const CivilDate d = civil_from_days(floor_div(now_ns_, kNsPerDay));
  char text[32];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", d.month, d.day, static_cast<int>(d.year));
  return text;
}

int64_t civil_time_ns(int year, int month, int day, int hour, int minute, int second) {
  const int64_t days = days_from_civil(year, month, day);
  return (days * 86'400 + hour * 3'600 + minute * 60 + second) * kNsPerSecond;
}

std::optional<int64_t> parse_clock_start(std::string_view text) {
  // YYYY-MM-DD hh:mm:ss
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
    return std::nullopt;
  const auto year = digits(text, 0, 4), month = digits(text, 5, 2), day = digits(text, 8, 2);
  const auto hour = digits(text, 11, 2), minute = digits(text, 14, 2), second = digits(text, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  if (*year < kFirstClockYear || *year > kLastClockYear) return std::nullopt;
  // The month is tested before days_in_month uses it as a table index.
  if (*month < 1 || *month > 12 || *day < 1 || *day > days_in_month(*year, *month) || *hour > 23 || *minute > 59 ||
      *second > 59)
    return std::nullopt;
  return civil_time_ns(*year, *month, *day, *hour, *minute, *second);
}

bool clock_can_hold(int64_t ns) {
  // The upper bound is exclusive: 2200-01-01 00:00:00 itself is refused.
  return ns >= civil_time_ns(kFirstClockYear, 1, 1, 0, 0, 0) && ns < civil_time_ns(kLastClockYear + 101, 1, 1, 0, 0, 0);
}

int64_t host_local_time_ns() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  return civil_time_ns(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                       local.tm_sec) +
         now.tv_nsec;
}

}  // namespace vpc
