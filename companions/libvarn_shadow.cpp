// A text block of full blocks with a drop shadow of full or half blocks.
#include <string>

#include "companions/libvarn.h"
#include "platform/machine/error.h"
#include "platform/pc.h"
#include "shared/text_screen.h"

namespace libvarn {
namespace {

constexpr char kFullBlock = '\xDB';
constexpr char kLowerHalf = '\xDC';
constexpr char kUpperHalf = '\xDF';

// `count` copies of a character; a negative count is "Illegal function call".
std::string repeated(int count, char c) {
  if (count < 0) vpc::fail(vpc::msg::kIllegalFunctionCall);
  return std::string(static_cast<std::size_t>(count), c);
}

using shared::print_at;

}  // namespace

float SHADOW_f(int16_t& X1_i, int16_t& Y1_i, int16_t& X2_i, int16_t& Y2_i, int16_t& SPES_i, int16_t& CRET_i,
               int16_t& COMBR_i, int16_t& CBACK_i) {
  if (SPES_i != 1 && SPES_i != 2) SPES_i = 1;
  const int width = X2_i - X1_i + 1;
  for (int row = Y1_i; row <= Y2_i; ++row) {
    vpc::color(CRET_i);
    print_at(row, X1_i, repeated(width, kFullBlock));
    vpc::color(COMBR_i);
    if (row != Y1_i) print_at(row, X2_i + 1, repeated(SPES_i, kFullBlock));
  }
  vpc::color(COMBR_i, CBACK_i);
  if (SPES_i == 1) {
    print_at(Y1_i, X2_i + 1, std::string(1, kLowerHalf));
    print_at(Y2_i + 1, X1_i + 1, repeated(width, kUpperHalf));
  } else {
    print_at(Y2_i + 1, X1_i + 2, repeated(width, kFullBlock));
  }
  return 0;
}

}  // namespace libvarn
