/*
 * Builds a frame of colour numbers with its palette, deciding each pixel from its position alone,
 * so equal arguments give equal frames.
 */
#include "platform/sdl/tests/test_pattern.h"

#include <cstddef>

namespace vpc::test {

namespace {
// Indexed by colour number, so the order matters: the circle's 14 picks {255, 255, 85}.
constexpr Rgb kEga[16] = {{0, 0, 0},     {0, 0, 170},     {0, 170, 0},    {0, 170, 170},  {170, 0, 0},   {170, 0, 170},
                          {170, 85, 0},  {170, 170, 170}, {85, 85, 85},   {85, 85, 255},  {85, 255, 85}, {85, 255, 255},
                          {255, 85, 85}, {255, 85, 255},  {255, 255, 85}, {255, 255, 255}};
}

Frame test_pattern(int width, int height, int shift) {
  Frame f;
  f.width = width;
  f.height = height;
  f.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int i = 0; i < 16; ++i) f.palette[static_cast<std::size_t>(i)] = kEga[i];
  // Shown at 4:3 the picture is 16 x 12 squares; the circle's radius is 4 squares.
  const double sq_w = width / 16.0, sq_h = height / 12.0;
  // In frame pixels this is an ellipse: at 640x200 a square is 40 by 16.67, so rx is 160 and ry
  // about 66.7.
  const double cx = width / 2.0 + shift, cy = height / 2.0, rx = 4 * sq_w, ry = 4 * sq_h;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The 0.5 measures from the pixel's centre, keeping the unshifted circle symmetric.
      double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      int colour = (static_cast<int>(x / sq_w) + static_cast<int>(y / sq_h)) % 2 ? kCheckerLight : kCheckerDark;
      if (dx * dx + dy * dy <= 1.0) colour = kCircle;
      // Tested last, so the border stays whole even where a shifted circle reaches it.
      if (x == 0 || y == 0 || x == width - 1 || y == height - 1) colour = kBorder;
      f.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
          static_cast<uint8_t>(colour);
    }
  }
  return f;
}

}  // namespace vpc::test
