/*
 * Converts numbers to text and text to numbers. Going out, magnitude_text builds the digits
 * without a sign and signed_text puts the minus or the blank before them; coming in, number_prefix
 * rewrites the start of the text into a form from_chars accepts and parse_real converts it. The
 * public functions pick the type, the precision, the exponent letter and the leading blank. No
 * state is kept between calls.
 */
#include "platform/files/numtext.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/machine/error.h"
#include "platform/pc.h"

namespace vpc {
namespace {

// |value| rounded to `precision` significant digits, in the plain or the exponent form, no sign.
std::string magnitude_text(double value, int precision, char exponent_letter) {
  if (!std::isfinite(value)) fail(msg::kOverflow);
  value = std::fabs(value);
  if (value == 0) return "0";

  char buffer[64];
  // %e counts the digits after the point, hence precision - 1.
  std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, value);  // d.ddd...e±xx, correctly rounded
  const std::string_view text(buffer);
  const std::size_t e_at = text.find('e');
  std::string digits;
  for (char c : text.substr(0, e_at)) {
    if (c != '.') digits += c;
  }
  int exponent = 0;  // value = d.ddd * 10^exponent
  // from_chars takes a minus sign but not a plus, so a plus is stepped over.
  std::from_chars(text.data() + e_at + (text[e_at + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  const int count = static_cast<int>(digits.size());
  const int point = exponent + 1;  // digits before the point
  // At precision 7, 0.01 has count 1 and point -1, needs 2 places and stays plain; 1E-08 has point
  // -7, needs 8 and takes the exponent form. From 1 upwards only the digits before the point
  // count.
  const bool plain = point > 0 ? point <= precision : count - point <= precision;
  if (plain) {
    if (point <= 0) return "." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    // 1200 has the digits "12" and point 4, so two zeros are put back.
    if (count <= point) return digits + std::string(static_cast<std::size_t>(point - count), '0');
    return digits.substr(0, static_cast<std::size_t>(point)) + "." + digits.substr(static_cast<std::size_t>(point));
  }
  std::string out = digits.substr(0, 1);
  if (count > 1) out += "." + digits.substr(1);
  char exponent_text[16];
  // At least two exponent digits, three where needed: E-08, D+100.
  std::snprintf(exponent_text, sizeof exponent_text, "%c%c%02d", exponent_letter, exponent < 0 ? '-' : '+',
                std::abs(exponent));
  return out + exponent_text;
}

std::string signed_text(bool negative, std::string magnitude, bool leading_blank) {
  if (negative) return "-" + magnitude;
  return leading_blank ? " " + magnitude : magnitude;
}

// The number at the start of `text` (after blanks), with D exponents as E and without a plus sign,
// ready for from_chars; empty when there is none. `decimal_magnitude` tells on which side of 1
// the value lies, for values beyond the range of the type.
std::string number_prefix(std::string_view text, int& decimal_magnitude) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::string out;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') out += '-';
    ++i;
  }
  auto is_digit = [&](std::size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
  bool any_digit = false;
  bool seen_significant = false;
  // The power of ten just above the value: 12.5 gives 2, 0.001 gives -2. The exponent is added to
  // it later.
  int magnitude = 0;
  while (is_digit(i)) {
    if (text[i] != '0') seen_significant = true;
    if (seen_significant) ++magnitude;
    out += text[i++];
    any_digit = true;
  }
  if (i < text.size() && text[i] == '.') {
    out += text[i++];
    while (is_digit(i)) {
      if (!seen_significant) {
        if (text[i] != '0') seen_significant = true;
        else --magnitude;
      }
      out += text[i++];
      any_digit = true;
    }
  }
  // A sign or a point alone is no number.
  if (!any_digit) return {};
  const char letter = i < text.size() ? text[i] : '\0';
  if (letter == 'E' || letter == 'e' || letter == 'D' || letter == 'd') {
    std::size_t k = i + 1;
    bool negative_exponent = false;
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) negative_exponent = text[k++] == '-';
    // An exponent letter counts only with a digit after it, so "12E" and "12E+" read as 12.
    if (is_digit(k)) {
      std::string exponent = negative_exponent ? "e-" : "e";
      long value = 0;
      while (is_digit(k)) {
        // The value stops growing at six digits, so a long exponent cannot overflow it; the text
        // keeps all its digits.
        if (value < 100000) value = value * 10 + (text[k] - '0');
        exponent += text[k++];
      }
      magnitude += static_cast<int>(negative_exponent ? -value : value);
      out += exponent;
    }
  }
  // Zeros alone get the lowest value, so that they never count as too large.
  decimal_magnitude = seen_significant ? magnitude : std::numeric_limits<int>::min();
  return out;
}

template <typename Real>
Real parse_real(std::string_view text) {
  int decimal_magnitude = 0;
  const std::string prefix = number_prefix(text, decimal_magnitude);
  if (prefix.empty()) return 0;
  Real value = 0;
  const auto result = std::from_chars(prefix.data(), prefix.data() + prefix.size(), value);
  // from_chars reports too large and too small alike, so the magnitude decides: "1E999" gives 1000
  // and overflows, "1E-999" gives -998 and reads as 0.
  if (result.ec == std::errc::result_out_of_range) {
    if (decimal_magnitude > 0) fail(msg::kOverflow);
    return 0;  // too small to tell from zero
  }
  return value;
}

}  // namespace

std::string number_text(int value) { return value < 0 ? std::to_string(value) : " " + std::to_string(value); }
// Negative zero is not below 0, so it prints as " 0".
std::string number_text(float value) { return signed_text(value < 0, magnitude_text(value, 7, 'E'), true); }
std::string number_text(double value) { return signed_text(value < 0, magnitude_text(value, 16, 'D'), true); }

std::string record_number_text(int value) { return std::to_string(value); }
std::string record_number_text(float value) { return signed_text(value < 0, magnitude_text(value, 7, 'E'), false); }
std::string record_number_text(double value) { return signed_text(value < 0, magnitude_text(value, 16, 'D'), false); }

double text_to_double(std::string_view text) { return parse_real<double>(text); }
float text_to_single(std::string_view text) { return parse_real<float>(text); }

int16_t round_to_int16(double value) {
  if (!std::isfinite(value)) fail(msg::kOverflow);
  const double nearest = std::nearbyint(value);  // the default rounding: halves to even
  // Tested after rounding and before the cast, which is undefined outside the range: 32767.4
  // passes as 32767, while 32767.5 rounds to 32768 and fails.
  if (nearest < -32768.0 || nearest > 32767.0) fail(msg::kOverflow);
  return static_cast<int16_t>(nearest);
}

// The programs' STR$, VAL and CINT.
std::string str(int value) { return number_text(value); }
std::string str(float value) { return number_text(value); }
std::string str(double value) { return number_text(value); }
double val(std::string_view text) { return text_to_double(text); }
int16_t cint(double value) { return round_to_int16(value); }

}  // namespace vpc
