#include "platform/sdl/view_geometry.h"

#include <gtest/gtest.h>

namespace vpc {
namespace {

TEST(Letterbox, FitsTheLargest4x3PictureCentred) {
  struct Case {
    int w, h;
    Rect expected;
  };
  const Case cases[] = {
      {1280, 960, {0, 0, 1280, 960}},      // exactly 4:3
      {1920, 1080, {240, 0, 1440, 1080}},  // bars left and right
      {800, 1000, {0, 200, 800, 600}},     // bars above and below
      {1001, 750, {0, 0, 1000, 750}},      // one odd column: picture never wider than the output
      {641, 480, {0, 0, 640, 480}},       {0, 480, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(letterbox_4x3(c.w, c.h), c.expected) << c.w << "x" << c.h;
}

TEST(InitialWindow, ScaleOrThreeQuartersOfTheDisplay) {
  EXPECT_EQ(initial_window_size(2, {1920, 1080}), (Size{1280, 960}));
  EXPECT_EQ(initial_window_size(1, {800, 600}), (Size{640, 480}));
  EXPECT_EQ(initial_window_size(0, {1920, 1080}), (Size{1080, 810}));
  EXPECT_EQ(initial_window_size(0, {1000, 1080}), (Size{750, 562}));  // narrow display
  EXPECT_EQ(initial_window_size(0, {0, 0}), (Size{960, 720}));        // display unknown
  // A multiple larger than the display: the largest one it holds, or none at all.
  EXPECT_EQ(initial_window_size(3, {1920, 1050}), (Size{1280, 960}));
  EXPECT_EQ(initial_window_size(16, {1920, 1080}), (Size{1280, 960}));
  EXPECT_EQ(initial_window_size(2, {1280, 959}), (Size{640, 480}));
  EXPECT_EQ(initial_window_size(1, {600, 450}), (Size{449, 337}));
  EXPECT_EQ(initial_window_size(4, {0, 0}), (Size{2560, 1920}));  // display unknown
}

}  // namespace
}  // namespace vpc
