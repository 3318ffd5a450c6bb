// Pixels, lines and flood fill.
#include <gtest/gtest.h>

#include "platform/screen/screen.h"

namespace vpc {
namespace {

Screen ega640() {
  Screen s;
  s.set_mode(Mode::Ega640);
  return s;
}

// A plate: outline in F, light ring outside top and left, dark ring outside bottom and right,
// then a fill from just inside the top-left corner with F as fill and border.
void plate(Screen& s, int x1, int y1, int x2, int y2, int f, int light, int dark) {
  s.line(x1, y1, x2, y1, f);
  s.line(x1, y1, x1, y2, f);
  s.line(x1, y2, x2, y2, f);
  s.line(x2, y1, x2, y2, f);
  s.line(x1, y1 - 1, x2, y1 - 1, light);
  s.line(x1 - 1, y1 - 1, x1 - 1, y2, light);
  s.line(x1 - 1, y2 + 1, x2, y2 + 1, dark);
  s.line(x2 + 1, y1 - 1, x2 + 1, y2 + 1, dark);
  s.paint(x1 + 1, y1 + 1, f, f);
}

TEST(ScreenDraw, PixelsOffTheScreen) {
  Screen s = ega640();
  EXPECT_EQ(s.pset(-1, 0, 5), 0u);
  EXPECT_EQ(s.pset(640, 0, 5), 0u);
  EXPECT_EQ(s.point(0, 200), -1);
  EXPECT_EQ(s.point(-1, -1), -1);
  s.pset(639, 199, 5);
  EXPECT_EQ(s.point(639, 199), 5);
}

TEST(ScreenDraw, LinesAreSolidAndClipped) {
  Screen s = ega640();
  EXPECT_EQ(s.line(10, 10, 20, 10, 3), 11u);
  EXPECT_EQ(s.line(5, 5, 5, 0, 4), 6u);  // drawn upwards
  EXPECT_EQ(s.point(5, 0), 4);
  EXPECT_EQ(s.line(630, 100, 650, 100, 2), 10u);
  EXPECT_EQ(s.point(639, 100), 2);
  // A diagonal steps one pixel in each direction at a time.
  s.line(100, 100, 104, 104, 7);
  for (int i = 0; i <= 4; ++i) EXPECT_EQ(s.point(100 + i, 100 + i), 7);
  EXPECT_EQ(s.point(101, 100), 0);
}

TEST(ScreenDraw, FillStaysInsideItsBorder) {
  Screen s = ega640();
  // Box outline in 4, fill 2 from inside; a stripe of the fill colour inside does not stop it.
  s.line(10, 10, 30, 10, 4);
  s.line(10, 20, 30, 20, 4);
  s.line(10, 10, 10, 20, 4);
  s.line(30, 10, 30, 20, 4);
  s.line(11, 15, 29, 15, 2);
  EXPECT_EQ(s.paint(20, 12, 2, 4), 19u * 9u);
  EXPECT_EQ(s.point(11, 19), 2);
  EXPECT_EQ(s.point(29, 11), 2);
  EXPECT_EQ(s.point(9, 12), 0);
  EXPECT_EQ(s.point(31, 12), 0);
}

TEST(ScreenDraw, FillDoesNotLeakThroughDiagonalSteps) {
  Screen s = ega640();
  // A diamond drawn with diagonal lines: its outline touches only at corners.
  s.line(50, 20, 70, 40, 6);
  s.line(70, 40, 50, 60, 6);
  s.line(50, 60, 30, 40, 6);
  s.line(30, 40, 50, 20, 6);
  s.paint(50, 40, 6, 6);
  EXPECT_EQ(s.point(50, 40), 6);
  EXPECT_EQ(s.point(50, 19), 0);
  EXPECT_EQ(s.point(61, 30), 0);  // just outside the upper right edge
  EXPECT_EQ(s.point(0, 0), 0);
}

TEST(ScreenDraw, FillBorderCases) {
  // clang-format off
  struct Case { const char* what; int x1, y1, x2, y2; bool changes_interior; };
  // clang-format on
  const Case cases[] = {
      {"plate two pixels high: the seed lies on the outline", 91, 25, 534, 26, false},
      {"plate two pixels wide", 200, 50, 201, 90, false},
      {"plate three pixels wide fills its middle column", 380, 6, 382, 180, true},
      {"plate with an interior", 473, 128, 486, 136, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Screen s = ega640();
    plate(s, c.x1, c.y1, c.x2, c.y2, 7, 15, 8);
    // Nothing leaks: outside the rings everything stays 0.
    EXPECT_EQ(s.point(c.x1 - 2, c.y1), 0);
    EXPECT_EQ(s.point(c.x2 + 2, c.y2), 0);
    EXPECT_EQ(s.point(c.x1, c.y2 + 2), 0);
    EXPECT_EQ(s.point(0, 0), 0);
    EXPECT_EQ(s.point(639, 199), 0);
    // The outline forms the bar; an interior, where there is one, is filled.
    EXPECT_EQ(s.point(c.x1, c.y1), 7);
    EXPECT_EQ(s.point(c.x2, c.y2), 7);
    if (c.changes_interior) { EXPECT_EQ(s.point(c.x1 + 1, c.y2 - 1), 7); }
  }
}

TEST(ScreenDraw, SeedOnTheBorderColourChangesNothing) {
  Screen s = ega640();
  s.line(0, 5, 639, 5, 9);
  const uint64_t before = s.changes();
  EXPECT_EQ(s.paint(3, 5, 9, 9), 0u);
  EXPECT_EQ(s.paint(3, 5, 2, 9), 0u);
  EXPECT_EQ(s.paint(-1, 5, 2, 9), 0u);  // off the screen
  EXPECT_EQ(s.changes(), before);
  EXPECT_EQ(s.point(3, 4), 0);
}

TEST(ScreenDraw, NestedOutlinesFillOnlyTheBand) {
  Screen s = ega640();
  auto box = [&](int x1, int y1, int x2, int y2, int c) {
    s.line(x1, y1, x2, y1, c);
    s.line(x1, y2, x2, y2, c);
    s.line(x1, y1, x1, y2, c);
    s.line(x2, y1, x2, y2, c);
  };
  box(100, 100, 160, 150, 9);
  box(103, 103, 157, 147, 9);
  s.pset(130, 125, 12);  // a picture inside the inner outline survives
  s.paint(101, 101, 9, 9);
  EXPECT_EQ(s.point(102, 140), 9);
  EXPECT_EQ(s.point(104, 104), 0);
  EXPECT_EQ(s.point(130, 125), 12);
}

}  // namespace
}  // namespace vpc
