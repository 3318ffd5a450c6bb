/*
 * Builds two colour tables whose index is the colour number. Each is a function-local static, made
 * on the first call and returned by reference, so the 256-colour table can safely call for the
 * 16-colour one while it is being built and take its first entries from there.
 */
#include "assets/tool/palettes.h"

#include <vector>

namespace assets {

const std::array<Rgb, 16>& ega_palette() {
  // clang-format off
  static const std::array<Rgb, 16> table{{{0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00},
                                          {0x00, 0xAA, 0xAA}, {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA},
                                          {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA}, {0x55, 0x55, 0x55},
                                          {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
                                          {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55},
                                          // clang-format on
                                          {0xFF, 0xFF, 0xFF}}};
  return table;
}

namespace {

// Repeats the top two bits at the bottom so that the full range is reached: 63 gives 252 | 3 =
// 255, and 16 gives 64 | 1 = 65. A plain shift would stop at 252.
uint8_t eight_bits(int six) { return static_cast<uint8_t>((six << 2) | (six >> 4)); }

std::array<Rgb, 256> make_vga() {
  std::array<Rgb, 256> t{};
  for (int i = 0; i < 16; ++i) t[i] = ega_palette()[i];
  const int greys[16] = {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63};
  // n is the next free colour number: greys fill 16 to 31, the rings 32 to 247, and black the
  // rest.
  int n = 16;
  for (int g : greys) t[n++] = {eight_bits(g), eight_bits(g), eight_bits(g)};
  // Each ring runs blue, magenta, red, yellow, green, cyan and back, four steps a side.
  const int levels[9][5] = {{0, 16, 31, 47, 63}, {31, 39, 47, 55, 63}, {45, 49, 54, 58, 63},
                            {0, 7, 14, 21, 28},  {14, 17, 21, 24, 28}, {20, 22, 24, 26, 28},
                            {0, 4, 8, 12, 16},   {8, 10, 12, 14, 16},  {11, 12, 13, 15, 16}};
  for (const auto& l : levels) {
    // Only one channel changes between neighbours. In the first ring, lo 0 and hi 63 give (0, 0,
    // 255), then m1 16 gives (65, 0, 255). A higher lo makes a paler ring, a lower hi a darker
    // one.
    const int lo = l[0], m1 = l[1], m2 = l[2], m3 = l[3], hi = l[4];
    const int ring[24][3] = {{lo, lo, hi}, {m1, lo, hi}, {m2, lo, hi}, {m3, lo, hi}, {hi, lo, hi}, {hi, lo, m3},
                             {hi, lo, m2}, {hi, lo, m1}, {hi, lo, lo}, {hi, m1, lo}, {hi, m2, lo}, {hi, m3, lo},
                             {hi, hi, lo}, {m3, hi, lo}, {m2, hi, lo}, {m1, hi, lo}, {lo, hi, lo}, {lo, hi, m1},
                             {lo, hi, m2}, {lo, hi, m3}, {lo, hi, hi}, {lo, m3, hi}, {lo, m2, hi}, {lo, m1, hi}};
    for (const auto& c : ring) t[n++] = {eight_bits(c[0]), eight_bits(c[1]), eight_bits(c[2])};
  }
  while (n < 256) t[n++] = {0, 0, 0};
  return t;
}

}  // namespace

const std::array<Rgb, 256>& vga_palette() {
  static const std::array<Rgb, 256> table = make_vga();
  return table;
}

}  // namespace assets
