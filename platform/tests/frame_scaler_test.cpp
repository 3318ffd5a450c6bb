#include "platform/sdl/frame_scaler.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vpc {
namespace {

TEST(ScaleTaps, FramePixelsStaySolidWithOneBlendedPixelBetween) {
  // Two pixels to five: enlarged three times, then six to five.
  EXPECT_EQ(scale_taps(2, 5), (std::vector<ScaleTap>{{0, 0, 0}, {0, 0, 0}, {0, 1, 128}, {1, 1, 0}, {1, 1, 0}}));
  const struct {
    int in, out;
  } cases[] = {{200, 480}, {640, 640}, {200, 1080}, {640, 1440}, {320, 1280},
               {400, 480}, {640, 320}, {200, 240},  {200, 519},  {640, 701}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.in) + " to " + std::to_string(c.out));
    const std::vector<ScaleTap> taps = scale_taps(c.in, c.out);
    ASSERT_EQ(taps.size(), static_cast<size_t>(c.out));
    if (c.out >= c.in) {  // the picture's edges show the frame's edges alone
      EXPECT_EQ(taps.front(), (ScaleTap{0, 0, 0}));
      EXPECT_EQ(taps.back(), (ScaleTap{c.in - 1, c.in - 1, 0}));
    }
    for (size_t i = 1; i < taps.size(); ++i) {
      EXPECT_LE(taps[i - 1].second, taps[i].first + 1);
      EXPECT_GE(taps[i].first, taps[i - 1].first);
      // Enlarging twice or more: a blended pixel lies between two solid ones.
      if (c.out >= 2 * c.in && taps[i].weight != 0) {
        EXPECT_EQ(taps[i].second, taps[i].first + 1);
        EXPECT_EQ(taps[i - 1].weight, 0u);
      }
    }
  }
}

TEST(BlendPixels, MixesEachChannel) {
  EXPECT_EQ(blend_pixels(0xFF000000u, 0xFFFFFFFFu, 0), 0xFF000000u);
  EXPECT_EQ(blend_pixels(0xFF000000u, 0xFFFFFFFFu, 256), 0xFFFFFFFFu);
  EXPECT_EQ(blend_pixels(0x00204080u, 0x006080C0u, 128), 0x004060A0u);
  EXPECT_EQ(blend_pixels(0xFFFF0000u, 0xFF0000FFu, 64), 0xFFBF003Fu);
}

// A 4x2 frame drawn into an 8x4 picture (each pixel a 2x2 block), then changed one pixel at a time.
TEST(FrameScaler, WritesOnlyWhatChanged) {
  Frame frame;
  frame.width = 4;
  frame.height = 2;
  frame.pixels = {0, 1, 2, 3, 4, 5, 6, 7};
  std::array<uint32_t, 256> colours{};
  for (uint32_t i = 0; i < 256; ++i) colours[i] = 0x010101u * i;
  std::vector<uint32_t> out(8 * 4, 0xDEADu);
  FrameScaler scaler;
  EXPECT_EQ(scaler.draw(frame, {8, 4}, colours, out.data(), 8, false), (std::vector<Rect>{{0, 0, 8, 4}}));
  EXPECT_EQ(out[0], colours[0]);
  EXPECT_EQ(out[3 * 8 + 7], colours[7]);
  EXPECT_EQ(out[1 * 8 + 5], colours[2]);

  EXPECT_TRUE(scaler.draw(frame, {8, 4}, colours, out.data(), 8, false).empty());
  frame.pixels[6] = 9;  // row 1, column 2
  std::fill(out.begin(), out.end(), 0xDEADu);
  EXPECT_EQ(scaler.draw(frame, {8, 4}, colours, out.data(), 8, false), (std::vector<Rect>{{4, 2, 2, 2}}));
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) {
      const bool inside = x >= 4 && x < 6 && y >= 2;
      EXPECT_EQ(out[static_cast<size_t>(y * 8 + x)], inside ? colours[9] : 0xDEADu) << x << "," << y;
    }
  // New colours or a new size repaint everything.
  colours[1] = 0xFFu;
  EXPECT_EQ(scaler.draw(frame, {8, 4}, colours, out.data(), 8, false), (std::vector<Rect>{{0, 0, 8, 4}}));
  EXPECT_EQ(scaler.draw(frame, {4, 2}, colours, out.data(), 8, false), (std::vector<Rect>{{0, 0, 4, 2}}));
  EXPECT_EQ(scaler.draw(frame, {4, 2}, colours, out.data(), 8, true), (std::vector<Rect>{{0, 0, 4, 2}}));
}

// Changes far apart are drawn apart, not as the area between them; near ones, and those that
// touch from one row to the next, as one.
TEST(FrameScaler, ChangesFarApartAreDrawnApart) {
  // clang-format off
  struct Case { std::vector<std::pair<int, int>> changed; std::vector<Rect> drawn; };
  const Case cases[] = {
      {{{1, 1}, {95, 1}}, {{1, 1, 1, 1}, {95, 1, 1, 1}}},
      {{{1, 1}, {12, 1}}, {{1, 1, 12, 1}}},
      {{{5, 0}, {6, 1}}, {{5, 0, 2, 2}}},
      {{{5, 0}, {6, 2}}, {{5, 0, 1, 1}, {6, 2, 1, 1}}},
      {{{90, 0}, {3, 1}, {91, 1}}, {{3, 1, 1, 1}, {90, 0, 2, 2}}},
  };
  // clang-format on
  const std::array<uint32_t, 256> colours{};
  for (const Case& c : cases) {
    Frame frame;
    frame.width = 100;
    frame.height = 3;
    frame.pixels.assign(300, 0);
    std::vector<uint32_t> out(300);
    FrameScaler scaler;
    scaler.draw(frame, {100, 3}, colours, out.data(), 100, false);
    for (const auto& [x, y] : c.changed) frame.pixels[static_cast<size_t>(y * 100 + x)] = 7;
    std::vector<Rect> drawn = scaler.draw(frame, {100, 3}, colours, out.data(), 100, false);
    std::sort(drawn.begin(), drawn.end(), [](const Rect& a, const Rect& b) { return a.x < b.x; });
    EXPECT_EQ(drawn, c.drawn) << c.changed.size() << " changes, the first at " << c.changed[0].first;
  }
}

}  // namespace
}  // namespace vpc
