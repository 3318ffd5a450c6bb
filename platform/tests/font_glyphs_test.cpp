// The code page 437 font.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/screen/font.h"

namespace vpc {
namespace {

template <std::size_t N>
bool blank(const std::array<uint8_t, N>& g) {
  return std::all_of(g.begin(), g.end(), [](uint8_t r) { return r == 0; });
}

TEST(FontGlyphs, EveryCodeHasAGlyphExceptTheBlankOnes) {
  for (int code = 0; code < 256; ++code) {
    const bool should_be_blank = code == 0 || code == 32 || code == 255;
    const auto i = static_cast<std::size_t>(code);
    EXPECT_EQ(blank(kFont8x16[i]), should_be_blank) << "8x16 code " << code;
    EXPECT_EQ(blank(kFont8x8[i]), should_be_blank) << "8x8 code " << code;
  }
}

TEST(FontGlyphs, BlockCharactersFillTheirCells) {
  struct Case {
    int code;
    uint8_t row_top, row_bottom;
  };
  const Case cases[] = {{219, 0xFF, 0xFF}, {223, 0xFF, 0x00}, {220, 0x00, 0xFF}, {221, 0xF0, 0xF0}, {222, 0x0F, 0x0F}};
  for (const auto& c : cases) {
    const auto i = static_cast<std::size_t>(c.code);
    EXPECT_EQ(kFont8x16[i][0], c.row_top) << c.code;
    EXPECT_EQ(kFont8x16[i][15], c.row_bottom) << c.code;
    EXPECT_EQ(kFont8x8[i][0], c.row_top) << c.code;
    EXPECT_EQ(kFont8x8[i][7], c.row_bottom) << c.code;
  }
  // Box drawing lines reach the cell edges so that frames join: the horizontal double line.
  EXPECT_NE(kFont8x8[205][2] & 0x80, 0);
  EXPECT_NE(kFont8x8[205][2] & 0x01, 0);
}

TEST(FontGlyphs, DistinctLettersLookDistinct) {
  for (int a = 'A'; a <= 'Z'; ++a) {
    EXPECT_NE(kFont8x8[static_cast<std::size_t>(a)], kFont8x8[static_cast<std::size_t>(a + 32)]) << char(a);
    EXPECT_NE(kFont8x16[static_cast<std::size_t>(a)], kFont8x16[static_cast<std::size_t>(a + 1)]) << char(a);
  }
}

}  // namespace
}  // namespace vpc
