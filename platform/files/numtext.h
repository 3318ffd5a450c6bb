// Numbers as text, by the machine's rules.
//
// Number to text: a leading blank when not negative, else the minus sign; single precision to at
// most 7 significant digits, double to at most 16, rounded; trailing zeros and the point of a whole
// value dropped, no zero before the point below 1 (" .5"). A value that the plain form cannot show
// as exactly as the exponent form (more digits than the precision) takes the exponent form:
// " 1E-08", " 1.234568E+07", double with D (" 1D-17").
//
// Text to number: leading blanks skipped, then the number at the start of the text (sign, digits,
// point, E or D exponent); 0 when the text does not start with a number.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vpc {

std::string number_text(int value);
std::string number_text(float value);
std::string number_text(double value);

// The form stored in text records: the same without the leading blank ("36.6", ".5", "-3").
std::string record_number_text(int value);
std::string record_number_text(float value);
std::string record_number_text(double value);

double text_to_double(std::string_view text);
float text_to_single(std::string_view text);

// The nearest 16-bit integer, halves to the even one; outside -32768..32767: "Overflow".
int16_t round_to_int16(double value);

}  // namespace vpc
