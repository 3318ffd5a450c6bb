/*
 * Checks that a window place written to environment variables reads back unchanged, and that one
 * unusable or absent variable leaves no place at all.
 */
#include "platform/sdl/window_place.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vpc {
namespace {

void set_place_env(const char* x, const char* y, const char* w, const char* h) {
  ::setenv("VPC_WINDOW_X", x, 1);
  ::setenv("VPC_WINDOW_Y", y, 1);
  ::setenv("VPC_WINDOW_W", w, 1);
  ::setenv("VPC_WINDOW_H", h, 1);
}

TEST(WindowPlace, HandedOnThroughTheEnvironment) {
  write_window_place({-20, 35, 1280, 960}, true);
  EXPECT_EQ(read_window_place(), (WindowPlace{-20, 35, 1280, 960}));
  EXPECT_STREQ(std::getenv("VPC_FULLSCREEN"), "1");
  // This write must also remove the VPC_FULLSCREEN that the first one set.
  write_window_place({10, 20, 640, 480}, false);
  EXPECT_EQ(read_window_place(), (WindowPlace{10, 20, 640, 480}));
  EXPECT_EQ(std::getenv("VPC_FULLSCREEN"), nullptr);
}

TEST(WindowPlace, IgnoredWhenNotSane) {
  struct Case {
    const char *x, *y, *w, *h;
  };
  // Each row spoils one value and keeps the other three usable, such as 640x with text after its
  // number.
  const Case cases[] = {
      {"10", "20", "abc", "480"}, {"10", "20", "640x", "480"},        {"10", "", "640", "480"},
      {"10", "20", "0", "480"},   {"10", "20", "640", "99999999999"}, {"805240832", "20", "640", "480"},
  };
  for (const auto& c : cases) {
    set_place_env(c.x, c.y, c.w, c.h);
    EXPECT_EQ(read_window_place(), std::nullopt) << c.x << "," << c.y << " " << c.w << "x" << c.h;
  }
  ::unsetenv("VPC_WINDOW_X");
  // Y, W and H still hold 20, 640 and 480 from the last row.
  EXPECT_EQ(read_window_place(), std::nullopt);
}

}  // namespace
}  // namespace vpc
