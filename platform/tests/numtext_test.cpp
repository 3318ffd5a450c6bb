/*
 * Checks the conversions between numbers and text both ways, and the rounding to 16-bit integers.
 * str and record_number_text write, val and text_to_single read, cint rounds; tables pair each
 * input with the exact result. Failures are observed through error_of, which runs a lambda and
 * yields its error for comparison with msg::kOverflow.
 */
#include "platform/files/numtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/pc.h"
#include "platform/tests/temp_dir_fixture.h"

namespace vpc {
namespace {

using testing::error_of;

// A blank holds the place of the sign for zero and above, also for negative zero. The plain form
// is kept while seven digits suffice: 1e-7 fits as .0000001, but 1.5e-7 would need eight places
// and turns to the E form.
TEST(NumberText, SinglePrecision) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {3.0f, " 3"},
      {-2.0f, "-2"},
      {0.0f, " 0"},
      {-0.0f, " 0"},
      {0.5f, " .5"},
      {-0.25f, "-.25"},
      {36.6f, " 36.6"},
      {36.6f + 0.1f, " 36.7"},  // 36.699997 in binary: rounded to seven digits
      {36.593f, " 36.593"},
      {2.0f / 3.0f, " .6666667"},
      {100.0f, " 100"},
      {9999999.0f, " 9999999"},
      {1e7f, " 1E+07"},
      {12345678.0f, " 1.234568E+07"},
      {-12345678.0f, "-1.234568E+07"},
      {1e-7f, " .0000001"},  // seven digits in the plain form: still plain
      {1e-8f, " 1E-08"},
      {1.5e-7f, " 1.5E-07"},
      {0.001f, " .001"},
      {1e38f, " 1E+38"},
  };
  for (const auto& c : cases) EXPECT_EQ(str(c.value), c.text) << c.value;
}

// Sixteen digits and a D exponent. A widened 0.1f shows its single-precision error, which str must
// not hide.
TEST(NumberText, DoublePrecision) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.1, " .1"},
      {1.0 / 3.0, " .3333333333333333"},
      {static_cast<double>(0.1f), " .1000000014901161"},
      {-2.5, "-2.5"},
      {1234567890123456.0, " 1234567890123456"},
      {1e16, " 1D+16"},
      {1e-16, " .0000000000000001"},
      {1e-17, " 1D-17"},
      {1e100, " 1D+100"},
  };
  for (const auto& c : cases) EXPECT_EQ(str(c.value), c.text) << c.value;
}

TEST(NumberText, Integers) {
  EXPECT_EQ(str(3), " 3");
  EXPECT_EQ(str(0), " 0");
  EXPECT_EQ(str(-2), "-2");
  EXPECT_EQ(str(-32768), "-32768");
}

// Only the blank goes; the minus sign and the missing zero before the point stay as in str.
TEST(NumberText, RecordFormHasNoLeadingBlank) {
  EXPECT_EQ(record_number_text(36.6f), "36.6");
  EXPECT_EQ(record_number_text(0.5f), ".5");
  EXPECT_EQ(record_number_text(-3.0f), "-3");
  EXPECT_EQ(record_number_text(1e-8f), "1E-08");
  EXPECT_EQ(record_number_text(7), "7");
  EXPECT_EQ(record_number_text(0.1), ".1");
}

// val reads the longest numeric start and ignores the rest: "1E" gives 1 because an exponent
// without digits does not count. Text without a number gives 0, not an error.
TEST(NumberText, TextToNumber) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"12", 12},    {"  12abc", 12}, {" 1250", 1250}, {"-3.5", -3.5}, {"+7", 7},      {".5", 0.5}, {"-.5", -0.5},
      {"5.", 5},     {"1E3", 1000},   {"1e-2", 0.01},  {"1D-2", 0.01}, {"2.5d+1", 25}, {"1E", 1},   {"1e+", 1},
      {"1 2", 1},    {"abc", 0},      {"", 0},         {"   ", 0},     {"-", 0},       {".", 0},    {"- 3", 0},
      {"\" 5\"", 0}, {"1E-500", 0},   {"00042", 42},   {"0.000", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(val(c.text), c.value) << '"' << c.text << '"';
  EXPECT_EQ(error_of([] { val("1E400"); }), msg::kOverflow);
  // Overflow must also be noticed without an exponent, here by a number of 401 digits.
  EXPECT_EQ(error_of([] { val("9" + std::string(400, '0')); }), msg::kOverflow);
}

TEST(NumberText, TextToSingleRoundsOnceFromTheDecimal) {
  EXPECT_EQ(text_to_single("36.6"), 36.6f);
  EXPECT_EQ(text_to_single("0.1"), 0.1f);
  EXPECT_EQ(text_to_single("1E-08"), 1e-8f);
  // Just above the midpoint of 1 and the next float: through a double it would land on 1.
  EXPECT_EQ(text_to_single("1.00000005960464477550"), 1.00000011920928955f);
  EXPECT_EQ(text_to_single("1E-50"), 0.0f);
  // 1E39 fits a double, so the limit applied must be that of single precision.
  EXPECT_EQ(error_of([] { text_to_single("1E39"); }), msg::kOverflow);
}

TEST(NumberText, CintRoundsHalvesToEven) {
  const struct {
    double value;
    int16_t rounded;
  } cases[] = {
      {0.5, 0},   {1.5, 2},  {2.5, 2},  {3.5, 4},    {-0.5, 0},        {-1.5, -2},
      {-2.5, -2}, {3.49, 3}, {3.51, 4}, {-3.51, -4}, {32767.4, 32767}, {-32768.5, -32768},
  };
  for (const auto& c : cases) EXPECT_EQ(cint(c.value), c.rounded) << c.value;
  for (double bad : {32767.5, -32768.6, 40000.0, std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_EQ(error_of([bad] { cint(bad); }), msg::kOverflow) << bad;
  }
}

}  // namespace
}  // namespace vpc
