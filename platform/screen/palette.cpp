#include "platform/screen/palette.h"

#include <cstdint>

namespace vpc {
namespace {

// The adapter's DAC holds 6 bits per component; widen to 8 bits so that 63 gives 255.
constexpr uint8_t widen(int v6) { return static_cast<uint8_t>((v6 << 2) | (v6 >> 4)); }
constexpr Rgb rgb6(int r, int g, int b) { return {widen(r), widen(g), widen(b)}; }

// The 16 colours: black, blue, green, cyan, red, magenta, brown, light grey, then the bright ones.
constexpr std::array<Rgb, 16> kSixteen = {
    rgb6(0, 0, 0),    rgb6(0, 0, 42),   rgb6(0, 42, 0),   rgb6(0, 42, 42),  rgb6(42, 0, 0),   rgb6(42, 0, 42),
    rgb6(42, 21, 0),  rgb6(42, 42, 42), rgb6(21, 21, 21), rgb6(21, 21, 63), rgb6(21, 63, 21), rgb6(21, 63, 63),
    rgb6(63, 21, 21), rgb6(63, 21, 63), rgb6(63, 63, 21), rgb6(63, 63, 63),
};

// Entries 16-31: a ramp of greys.
constexpr std::array<int, 16> kGreys = {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63};

// Entries 32-247: nine blocks of 24 hues; each block is one intensity (63, 28, 16 at most) and
// one saturation (high, medium, low), given as its five component levels from least to most.
constexpr std::array<std::array<int, 5>, 9> kHueLevels = {{
    // clang-format off
    {0, 16, 31, 47, 63}, {31, 39, 47, 55, 63}, {45, 49, 54, 58, 63},
    {0, 7, 14, 21, 28},  {14, 17, 21, 24, 28}, {20, 22, 24, 26, 28},
    {0, 4, 8, 12, 16},   {8, 10, 12, 14, 16},  {11, 12, 13, 15, 16},
    // clang-format on
}};

// The hue circle blue - magenta - red - yellow - green - cyan - back towards blue, as indices
// into a block's five levels for red, green and blue.
constexpr std::array<std::array<int, 3>, 24> kHueSteps = {{
    {0, 0, 4}, {1, 0, 4}, {2, 0, 4}, {3, 0, 4}, {4, 0, 4}, {4, 0, 3}, {4, 0, 2}, {4, 0, 1},
    {4, 0, 0}, {4, 1, 0}, {4, 2, 0}, {4, 3, 0}, {4, 4, 0}, {3, 4, 0}, {2, 4, 0}, {1, 4, 0},
    {0, 4, 0}, {0, 4, 1}, {0, 4, 2}, {0, 4, 3}, {0, 4, 4}, {0, 3, 4}, {0, 2, 4}, {0, 1, 4},
}};

std::array<Rgb, 256> vga_palette() {
  std::array<Rgb, 256> p{};
  for (int i = 0; i < 16; ++i) p[static_cast<std::size_t>(i)] = kSixteen[static_cast<std::size_t>(i)];
  for (int i = 0; i < 16; ++i) {
    const int g = kGreys[static_cast<std::size_t>(i)];
    p[static_cast<std::size_t>(16 + i)] = rgb6(g, g, g);
  }
  std::size_t at = 32;
  for (const auto& levels : kHueLevels) {
    for (const auto& step : kHueSteps) {
      p[at++] = rgb6(levels[static_cast<std::size_t>(step[0])], levels[static_cast<std::size_t>(step[1])],
                     levels[static_cast<std::size_t>(step[2])]);
    }
  }
  // 248-255 stay black.
  return p;
}

}  // namespace

std::array<Rgb, 256> default_palette(Mode mode) {
  std::array<Rgb, 256> p{};
  switch (mode) {
    case Mode::Vga320: return vga_palette();
    case Mode::Mono640: p[1] = kSixteen[15]; return p;
    case Mode::Text:
    case Mode::Ega320:
    case Mode::Ega640:
      for (std::size_t i = 0; i < 16; ++i) p[i] = kSixteen[i];
      return p;
  }
  return p;
}

}  // namespace vpc
