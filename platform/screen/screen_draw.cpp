// Pixels, lines and flood fill.
#include <cstdlib>
#include <vector>

#include "platform/screen/screen.h"

namespace vpc {

std::size_t Screen::pset(int x, int y, int colour) {
  require_graphics();
  if (!on_screen(x, y)) return 0;
  write_pixel(x, y, static_cast<uint8_t>(clamp_colour(colour)));
  return 1;
}

int Screen::point(int x, int y) const {
  require_graphics();
  if (!on_screen(x, y)) return -1;
  return picture_.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

std::size_t Screen::line(int x1, int y1, int x2, int y2, int colour) {
  require_graphics();
  const auto c = static_cast<uint8_t>(clamp_colour(colour));
  // Bresenham from the first point to the second; pixels off the screen are skipped.
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  std::size_t drawn = 0;
  for (int x = x1, y = y1;;) {
    if (on_screen(x, y)) {
      write_pixel(x, y, c);
      ++drawn;
    }
    if (x == x2 && y == y2) break;
    const int e2 = 2 * err;
    // clang-format off
    if (e2 >= dy) { err += dy; x += sx; }
    if (e2 <= dx) { err += dx; y += sy; }
    // clang-format on
  }
  return drawn;
}

std::size_t Screen::paint(int x, int y, int fill, int border) {
  require_graphics();
  const auto f = static_cast<uint8_t>(clamp_colour(fill));
  const auto b = static_cast<uint8_t>(clamp_colour(border));
  if (!on_screen(x, y) || point(x, y) == b) return 0;
  // Scan-line fill over the pixels not of the border colour; a pixel is visited once, so a
  // fill colour that differs from the border cannot make it loop or stop early.
  const auto w = static_cast<std::size_t>(width_);
  std::vector<bool> visited(picture_.pixels.size(), false);
  auto open = [&](int px, int py) {
    const std::size_t i = static_cast<std::size_t>(py) * w + static_cast<std::size_t>(px);
    return !visited[i] && picture_.pixels[i] != b;
  };
  std::vector<std::pair<int, int>> seeds{{x, y}};
  std::size_t filled = 0;
  while (!seeds.empty()) {
    auto [sx, sy] = seeds.back();
    seeds.pop_back();
    if (!open(sx, sy)) continue;
    int left = sx, right = sx;
    while (left > 0 && open(left - 1, sy)) --left;
    while (right < width_ - 1 && open(right + 1, sy)) ++right;
    for (int px = left; px <= right; ++px) {
      visited[static_cast<std::size_t>(sy) * w + static_cast<std::size_t>(px)] = true;
      write_pixel(px, sy, f);
      ++filled;
    }
    for (int ny : {sy - 1, sy + 1}) {
      if (ny < 0 || ny >= height_) continue;
      for (int px = left; px <= right; ++px) {
        if (open(px, ny) && (px == left || !open(px - 1, ny))) seeds.emplace_back(px, ny);
      }
    }
  }
  return filled;
}

}  // namespace vpc
