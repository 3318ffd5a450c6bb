// One picture of the screen as it is shown: colour numbers and the palette they stand for.
// The window backend and the PNG screenshot both take it.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace vpc {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
};

struct Frame {
  int width = 0;  // pixels: 640 or 320 wide, 200 high in graphics modes; 640x400 in text mode
  int height = 0;
  std::vector<uint8_t> pixels;  // width * height colour numbers, row by row
  std::array<Rgb, 256> palette{};
};

}  // namespace vpc
