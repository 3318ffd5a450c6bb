// The frames and plates of the screen library, read back pixel by pixel.
#include "companions/libvarn.h"
#include "companions/tests/companions_fixture.h"

namespace companions::testing {
namespace {

// Colours of the pixels from (x1, y) to (x2, y), as two-digit numbers; ".." for colour 0.
std::string scan_x(int x1, int x2, int y) {
  std::string out;
  for (int x = x1; x <= x2; ++x) {
    const int c = vpc::point(x, y);
    out += c == 0 ? ".." : (c < 10 ? "0" : "") + std::to_string(c);
    out += ' ';
  }
  return out;
}
std::string scan_y(int x, int y1, int y2) {
  std::string out;
  for (int y = y1; y <= y2; ++y) {
    const int c = vpc::point(x, y);
    out += c == 0 ? ".." : (c < 10 ? "0" : "") + std::to_string(c);
    out += ' ';
  }
  return out;
}

class Frames : public Companions {
 protected:
  void SetUp() override {
    Companions::SetUp();
    vpc::screen(vpc::Mode::Vga320);
  }
  // The launcher's frame: (88, 60)-(248, 112), band 2, fill 24, light 25/26, dark 23/22.
  float launcher_frame() {
    int16_t J1 = 88, K1 = 60, J2 = 248, K2 = 112, LARG = 2, F = 24, L1 = 25, L2 = 26, D1 = 23, D2 = 22;
    return libvarn::CORNCOLOR_f(J1, K1, J2, K2, LARG, F, L1, L2, D1, D2);
  }
};

TEST_F(Frames, DoubleBevelledFrameAcrossItsEdges) {
  vpc::pset(150, 86, 7);  // inside the window: left alone
  EXPECT_EQ(launcher_frame(), 0.0f);
  // Left and right edges at mid-height: two rings, outline, one-pixel band, outline, two rings.
  EXPECT_EQ(scan_x(85, 93, 86), ".. 26 25 24 24 24 23 22 .. ");
  EXPECT_EQ(scan_x(243, 251, 86), ".. 26 25 24 24 24 23 22 .. ");  // light inside, dark outside
  EXPECT_EQ(scan_y(150, 57, 65), ".. 26 25 24 24 24 23 22 .. ");
  EXPECT_EQ(scan_y(150, 107, 115), ".. 26 25 24 24 24 23 22 .. ");
  EXPECT_EQ(vpc::point(150, 86), 7);
}

TEST_F(Frames, CornerPixels) {
  launcher_frame();
  struct Case {
    int x, y, colour;
  };
  const Case cases[] = {
      {87, 59, 25},   {86, 58, 26},                                                   // outer top-left: light
      {249, 59, 23},  {249, 113, 23}, {87, 113, 23},                                  // other outer corners: dark
      {250, 58, 22},  {250, 114, 22}, {86, 114, 22},  {245, 63, 25},  {91, 109, 25},  // inner, first ring
      {244, 64, 26},  {92, 108, 26},                                                  // inner, second ring
      {91, 63, 23},   {92, 64, 22},   {245, 109, 25}, {244, 108, 26}, {89, 61, 24},
      {247, 111, 24},  // the band's corners, filled
  };
  for (const Case& c : cases) EXPECT_EQ(vpc::point(c.x, c.y), c.colour) << c.x << "," << c.y;
}

TEST_F(Frames, PlateWithTwoRings) {
  int16_t X1 = 20, Y1 = 30, X2 = 40, Y2 = 50, F = 24, L1 = 25, L2 = 26, D1 = 23, D2 = 22;
  EXPECT_EQ(libvarn::RECTCOLOR_f(X1, Y1, X2, Y2, F, L1, L2, D1, D2), 0.0f);
  EXPECT_EQ(scan_x(17, 25, 40), ".. 26 25 24 24 24 24 24 24 ");
  EXPECT_EQ(scan_x(37, 43, 40), "24 24 24 24 23 22 .. ");
  EXPECT_EQ(scan_y(30, 27, 33), ".. 26 25 24 24 24 24 ");
  EXPECT_EQ(scan_y(30, 49, 53), "24 24 23 22 .. ");
  const struct {
    int x, y, colour;
  } corners[] = {{18, 28, 26}, {19, 29, 25}, {42, 28, 22}, {41, 29, 23}, {18, 52, 22}, {19, 51, 23}, {42, 52, 22}};
  for (const auto& c : corners) EXPECT_EQ(vpc::point(c.x, c.y), c.colour) << c.x << "," << c.y;
}

TEST_F(Frames, SingleRingFrameAndPlate) {
  vpc::screen(vpc::Mode::Ega640);
  int16_t J1 = 100, K1 = 50, J2 = 200, K2 = 120, a = 3, F = 7, L = 15, D = 8;
  vpc::pset(150, 80, 4);
  EXPECT_EQ(libvarn::CORNICE_f(J1, K1, J2, K2, a, F, L, D), 0.0f);
  EXPECT_EQ(scan_x(98, 106, 80), ".. 15 07 07 07 07 08 .. .. ");
  EXPECT_EQ(scan_x(194, 202, 80), ".. .. 15 07 07 07 07 08 .. ");
  EXPECT_EQ(vpc::point(150, 80), 4);
  const struct {
    int x, y, colour;
  } corners[] = {{99, 49, 15}, {201, 49, 8}, {99, 121, 8}, {201, 121, 8}, {196, 54, 15}, {104, 116, 15}};
  for (const auto& c : corners) EXPECT_EQ(vpc::point(c.x, c.y), c.colour) << c.x << "," << c.y;

  int16_t X1 = 300, Y1 = 10, X2 = 310, Y2 = 11;  // two pixels high: the outline alone
  EXPECT_EQ(libvarn::RECTANGLE_f(X1, Y1, X2, Y2, F, L, D), 0.0f);
  EXPECT_EQ(scan_y(305, 8, 13), ".. 15 07 07 08 .. ");
  X1 = 300, Y1 = 20, X2 = 310, Y2 = 30;
  EXPECT_EQ(libvarn::RECTANGLE_f(X1, Y1, X2, Y2, F, L, D), 0.0f);
  EXPECT_EQ(scan_x(298, 312, 25), ".. 15 07 07 07 07 07 07 07 07 07 07 07 08 .. ");
}

}  // namespace
}  // namespace companions::testing
