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
      {1280, 960, {0, 0, 1280, 960}},    // exactly 4:3
      {1920, 1080, {240, 0, 1440, 1080}},  // bars left and right
      {800, 1000, {0, 200, 800, 600}},   // bars above and below
      {1001, 750, {0, 0, 1000, 750}},    // one odd column: picture never wider than the output
      {641, 480, {0, 0, 640, 480}},
      {0, 480, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(letterbox_4x3(c.w, c.h), c.expected) << c.w << "x" << c.h;
}

TEST(Prescale, WholeFactorsReachTheTargetAndFollowThePixelShape) {
  struct Case {
    Size frame, target, expected;
  };
  const Case cases[] = {
      {{640, 200}, {1280, 960}, {2, 5}},  // 640x200 pixels are 2.4 times taller than wide
      {{320, 200}, {1280, 960}, {4, 5}},
      {{640, 400}, {1280, 960}, {2, 3}},
      {{640, 200}, {1440, 1080}, {3, 6}},
      {{640, 200}, {320, 240}, {1, 2}},   // never below 1
      {{640, 400}, {640, 480}, {1, 2}},
  };
  for (const auto& c : cases) {
    Size f = prescale_factors(c.frame, c.target);
    EXPECT_EQ(f, c.expected) << c.frame.w << "x" << c.frame.h << " to " << c.target.w << "x"
                             << c.target.h;
  }
}

TEST(Prescale, StaysWithinTheLargestTexture) {
  EXPECT_EQ(prescale_factors({640, 200}, {8000, 6000}, {4096, 4096}), (Size{6, 20}));
  EXPECT_EQ(prescale_factors({640, 200}, {8000, 6000}, {512, 512}), (Size{1, 2}));
}

TEST(InitialWindow, ScaleOrThreeQuartersOfTheDisplay) {
  EXPECT_EQ(initial_window_size(2, {1920, 1080}), (Size{1280, 960}));
  EXPECT_EQ(initial_window_size(1, {800, 600}), (Size{640, 480}));
  EXPECT_EQ(initial_window_size(0, {1920, 1080}), (Size{1080, 810}));
  EXPECT_EQ(initial_window_size(0, {1000, 1080}), (Size{750, 562}));  // narrow display
  EXPECT_EQ(initial_window_size(0, {0, 0}), (Size{960, 720}));        // display unknown
}

}  // namespace
}  // namespace vpc
