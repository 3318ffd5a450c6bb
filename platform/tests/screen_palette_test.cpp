// The default palettes.
#include <gtest/gtest.h>

#include "platform/screen/palette.h"

namespace vpc {
namespace {

TEST(ScreenPalette, Vga256SpotChecks) {
  struct Case {
    int index;
    Rgb rgb;
  };
  // The picks follow the table's layout: 0 to 15 are the adapter colours, 16 to 31 a grey ramp,
  // then come wheels of 24 hues starting at 32, 56, 80 and so on up to 224, and black from 248.
  // The channels match six-bit levels widened by repeating their top two bits: 16 becomes 64 + 1 =
  // 65, and 42 becomes 168 + 2 = 170.
  const Case cases[] = {
      {0, {0, 0, 0}},       {1, {0, 0, 170}},      {6, {170, 85, 0}},     {8, {85, 85, 85}},   {15, {255, 255, 255}},
      {16, {0, 0, 0}},      {24, {113, 113, 113}}, {31, {255, 255, 255}}, {32, {0, 0, 255}},   {33, {65, 0, 255}},
      {36, {255, 0, 255}},  {40, {255, 0, 0}},     {44, {255, 255, 0}},   {48, {0, 255, 0}},   {52, {0, 255, 255}},
      {55, {0, 65, 255}},   {56, {125, 125, 255}}, {80, {182, 182, 255}}, {104, {0, 0, 113}},  {128, {56, 56, 113}},
      {152, {81, 81, 113}}, {176, {0, 0, 65}},     {200, {32, 32, 65}},   {224, {44, 44, 65}}, {247, {44, 48, 65}},
      {248, {0, 0, 0}},     {255, {0, 0, 0}},
  };
  const auto p = default_palette(Mode::Vga320);
  for (const auto& c : cases) {
    const Rgb got = p[static_cast<std::size_t>(c.index)];
    EXPECT_TRUE(got.r == c.rgb.r && got.g == c.rgb.g && got.b == c.rgb.b)
        << "entry " << c.index << ": " << int(got.r) << "," << int(got.g) << "," << int(got.b);
  }
}

TEST(ScreenPalette, SixteenColourModesShareTheAdapterColours) {
  const auto vga = default_palette(Mode::Vga320);
  for (Mode mode : {Mode::Text, Mode::Ega320, Mode::Ega640}) {
    const auto p = default_palette(mode);
    for (std::size_t i = 0; i < 16; ++i) EXPECT_TRUE(p[i].r == vga[i].r && p[i].g == vga[i].g && p[i].b == vga[i].b);
  }
  // Mono640 stays out of the loop because its entry 1 differs from the adapter's {0, 0, 170}: its
  // green must be 255.
  const auto mono = default_palette(Mode::Mono640);
  EXPECT_EQ(mono[0].r, 0);
  EXPECT_EQ(mono[1].g, 255);
}

}  // namespace
}  // namespace vpc
