// The bevelled frame, the plate, the play screen's frame layout in its themes, and the bar.
#include <utility>
#include <vector>

#include "bruvio72/tests/play_fixture.h"

namespace bruvio72 {
namespace {

using Frames = testing::PlayTest;

TEST_F(Frames, CornerPixelsOfTheBevelledFrame) {
  vpc::cls();
  vpc::pset(150, 75, 5);  // inside the inner ring: must survive
  CORNICE(100, 50, 200, 100, 3, 7, 15, 8);
  const struct {
    int x, y, colour;
  } pixels[] = {
      {99, 49, 15},  {201, 49, 8},  {99, 101, 8}, {201, 101, 8},  // outer ring corners
      {100, 50, 7},  {200, 100, 7}, {101, 51, 7}, {102, 52, 7},   // outline and band
      {196, 54, 15}, {104, 96, 15},                               // inner light corners
      {104, 54, 8},  {196, 96, 15},                               // inner dark corner, light
      {150, 75, 5},  {105, 55, 0},                                // the window untouched
  };
  for (const auto& p : pixels) EXPECT_EQ(vpc::point(p.x, p.y), p.colour) << p.x << "," << p.y;
}

TEST_F(Frames, PlateIsFilledAndAThinPlateIsItsOutline) {
  vpc::cls();
  RECTANGLE(10, 10, 20, 16, 6, 14, 4);
  EXPECT_EQ(vpc::point(15, 13), 6);
  EXPECT_EQ(vpc::point(9, 9), 14);
  EXPECT_EQ(vpc::point(21, 17), 4);
  RECTANGLE(30, 30, 60, 31, 6, 14, 4);
  EXPECT_EQ(vpc::point(45, 30), 6);
  EXPECT_EQ(vpc::point(45, 31), 6);
  EXPECT_EQ(vpc::point(45, 32), 4);
  EXPECT_EQ(vpc::point(45, 29), 14);
}

TEST_F(Frames, PlayScreenLayoutInEachTheme) {
  const struct {
    int16_t theme;
    int fill, light, dark;
  } themes[] = {{0, 9, 11, 1}, {1, 7, 15, 8}, {2, 5, 13, 4}, {3, 6, 14, 4}};
  for (const auto& t : themes) {
    vpc::cls();
    TIPOMAS(t.theme);
    // The first frame (311,2)-(630,19) and the last (331,155)-(629,172).
    EXPECT_EQ(vpc::point(310, 1), t.light) << t.theme;
    EXPECT_EQ(vpc::point(631, 1), t.dark) << t.theme;
    EXPECT_EQ(vpc::point(310, 20), t.dark) << t.theme;
    EXPECT_EQ(vpc::point(312, 3), t.fill) << t.theme;
    EXPECT_EQ(vpc::point(330, 154), t.light) << t.theme;
    EXPECT_EQ(vpc::point(630, 173), t.dark) << t.theme;
    EXPECT_EQ(vpc::point(571, 67), t.fill) << t.theme;  // the plate (569,64)-(574,71)
    EXPECT_EQ(vpc::point(400, 165), 0) << t.theme;      // inside a frame: untouched
  }
  vpc::cls();
  TIPOMAS(4);
  for (int x = 300; x < 640; x += 7)
    for (int y = 0; y < 200; y += 3) ASSERT_EQ(vpc::point(x, y), 0);
}

TEST_F(Frames, BarGauge) {
  int16_t value = -3;
  BARRA(9, 43, value, 17);
  EXPECT_EQ(value, 0);
  value = 18;
  EXPECT_EQ(vpc::testing::error_of([&] { BARRA(9, 43, value, 17); }), vpc::msg::kIllegalFunctionCall);
}

TEST_F(Frames, LoaderActionsOverAScreenOfColourSix) {
  put_file("block.grh", testing::solid_picture(40, 16, 3));
  const struct {
    int16_t TIPO;
    int colour;
  } cases[] = {{1, 3}, {2, 12}, {3, 7}, {4, 5}, {5, 2}, {0, 6}, {6, 6}};
  for (const auto& c : cases) {
    for (int y = 50; y < 70; ++y) vpc::line(100, y, 160, y, 6);
    VISGRAF(110, 52, 380, c.TIPO, "block.grh");
    EXPECT_EQ(vpc::point(110, 52), c.colour) << "action " << c.TIPO;
    EXPECT_EQ(vpc::point(149, 67), c.colour) << "action " << c.TIPO;
    EXPECT_EQ(vpc::point(150, 52), 6) << "action " << c.TIPO;  // right of the block
  }
  // A picture that pastes nothing is still read.
  EXPECT_EQ(vpc::testing::error_of([] { VISGRAF(110, 52, 380, 0, "none.grh"); }), vpc::msg::kFileNotFound);
}

TEST_F(Frames, LoaderBufferStartsEmptyForEveryPicture) {
  // The length word holds the header words and 8 of the 16 rows: the rest paste in colour 0,
  // even right after a picture of another colour went through the loader.
  std::string half = testing::solid_picture(40, 16, 3);
  const int length = 4 + 8 * 20;
  half[5] = static_cast<char>(length & 0xFF);
  half[6] = static_cast<char>(length >> 8);
  half.resize(7 + length);
  put_file("half.grh", half);
  put_file("full.grh", testing::solid_picture(40, 16, 9));
  VISGRAF(200, 100, 380, 1, "full.grh");
  VISGRAF(200, 100, 380, 1, "half.grh");
  EXPECT_EQ(vpc::point(220, 107), 3);
  EXPECT_EQ(vpc::point(220, 108), 0);
  EXPECT_EQ(vpc::point(239, 115), 0);
}

TEST_F(Frames, TitlePromptAndGridLayouts) {
  // The light corner outside each frame and plate, in theme 3, and nothing for theme 4.
  const struct {
    void (*draw)(int16_t);
    std::vector<std::pair<int, int>> light_corners;
  } layouts[] = {
      {TIPOMAS2, {{324, 64}, {339, 134}}},
      {TIPOMAS3, {{62, 72}}},
      {TIPOGRI, {{379, 100}, {459, 100}, {84, 0}, {90, 24}, {90, 178}}},
  };
  for (const auto& layout : layouts) {
    vpc::cls();
    layout.draw(3);
    for (auto [x, y] : layout.light_corners) EXPECT_EQ(vpc::point(x, y), 14) << x << "," << y;
    vpc::cls();
    layout.draw(4);
    for (auto [x, y] : layout.light_corners) EXPECT_EQ(vpc::point(x, y), 0) << x << "," << y;
  }
  // The last separator is the plate at rows 179 and 180.
  vpc::cls();
  TIPOGRI(3);
  EXPECT_EQ(vpc::point(300, 179), 6);
  EXPECT_EQ(vpc::point(300, 180), 6);
  EXPECT_EQ(vpc::point(300, 181), 4);
}

}  // namespace
}  // namespace bruvio72
