// Capture and paste of screen blocks: actions, layouts, short buffers, edges, probes.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/machine/error.h"
#include "platform/screen/picture.h"
#include "platform/screen/screen.h"

namespace vpc {
namespace {

// Fails when f returns normally and when the message differs. An exception of another type is not
// caught here and reaches the test framework.
void expect_illegal(const std::function<void()>& f) {
  try {
    f();
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& e) { EXPECT_STREQ(e.what(), "Illegal function call"); }
}

// Preset stores the complement within the mode's colour range and ignores what lies beneath: 15 -
// 5 = 10, 255 - 77 = 178, 1 - 0 = 1. Or, Xor and And combine the block with the pixel under it, so
// 6 over 10 gives 12 with Xor and 2 with And.
TEST(ScreenBlocks, PasteActionsOverAKnownBackground) {
  // clang-format off
  struct Case { Mode mode; PutAction action; int under; int block; int expected; };
  // clang-format on
  const Case cases[] = {
      {Mode::Ega640, PutAction::Pset, 10, 5, 5},        {Mode::Ega640, PutAction::Preset, 10, 5, 10},
      {Mode::Ega640, PutAction::Preset, 3, 0, 15},      {Mode::Ega640, PutAction::Or, 10, 5, 15},
      {Mode::Ega640, PutAction::Xor, 10, 6, 12},        {Mode::Ega640, PutAction::And, 10, 6, 2},
      {Mode::Ega320, PutAction::Preset, 0, 0, 15},      {Mode::Ega320, PutAction::Xor, 15, 15, 0},
      {Mode::Vga320, PutAction::Pset, 200, 77, 77},     {Mode::Vga320, PutAction::Preset, 9, 0, 255},
      {Mode::Vga320, PutAction::Preset, 9, 77, 178},    {Mode::Vga320, PutAction::Or, 0xF0, 0x0F, 0xFF},
      {Mode::Vga320, PutAction::Xor, 0xFF, 0x0F, 0xF0}, {Mode::Vga320, PutAction::And, 0xF0, 0x3C, 0x30},
      {Mode::Mono640, PutAction::Preset, 0, 0, 1},      {Mode::Mono640, PutAction::Xor, 1, 1, 0},
  };
  for (const auto& c : cases) {
    Screen s;
    s.set_mode(c.mode);
    const std::vector<uint8_t> colours(3 * 2, static_cast<uint8_t>(c.block));
    const auto block = encode_block(3, 2, s.block_format(), colours.data());
    // The block covers x 10 to 12 and y 20 to 21. The background reaches one pixel further on
    // every side, so that a paste that is too wide or too tall changes a known colour.
    for (int x = 9; x <= 13; ++x)
      for (int y = 19; y <= 22; ++y) s.pset(x, y, c.under);
    s.put_block(10, 20, block, c.action);
    SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << " action " << static_cast<int>(c.action));
    EXPECT_EQ(s.point(10, 20), c.expected);
    EXPECT_EQ(s.point(12, 21), c.expected);
    EXPECT_EQ(s.point(13, 21), c.under);  // beside the block
    EXPECT_EQ(s.point(10, 22), c.under);  // below it
  }
}

TEST(ScreenBlocks, PaddingBitsOfTheLastPlaneBytePasteNothing) {
  // A row of 3 pixels whose four plane bytes have every bit set, the five unused ones too.
  const std::vector<uint16_t> block = {3, 1, 0xFFFF, 0xFFFF};
  for (PutAction action : {PutAction::Pset, PutAction::Preset, PutAction::Or, PutAction::Xor, PutAction::And}) {
    Screen s;
    s.set_mode(Mode::Ega640);
    s.line(0, 20, 30, 20, 10);
    s.put_block(10, 20, block, action);
    SCOPED_TRACE(testing::Message() << "action " << static_cast<int>(action));
    // The plane byte spans x 10 to 17, so 13 to 17 are its padding and 18 lies beyond it. Padding
    // pasted as colour 15 would turn the line's 10 into 15 under Pset and Or, 0 under Preset and 5
    // under Xor; And would leave 10 either way.
    for (int x = 13; x <= 18; ++x) EXPECT_EQ(s.point(x, 20), 10) << x;
  }
}

TEST(ScreenBlocks, ShortBufferPastesColourZeroAtTheBottom) {
  for (Mode mode : {Mode::Ega640, Mode::Vga320}) {
    Screen s;
    s.set_mode(mode);
    const std::vector<uint8_t> colours(8 * 4, 9);
    auto block = encode_block(8, 4, s.block_format(), colours.data());
    const std::size_t row_bytes =
        static_cast<std::size_t>(s.block_format().plane_row_bytes(8) * s.block_format().planes);
    // In Ega640 a row of 8 pixels is one byte in each of four planes, so the cut leaves 4 + 2 * 4
    // = 12 bytes, or 6 words. The header still claims four rows.
    block.resize((4 + 2 * row_bytes) / 2);  // the header and the first two rows only
    for (int y = 0; y < 10; ++y) s.line(0, y, 20, y, 14);
    s.put_block(2, 3, block, PutAction::Pset);
    EXPECT_EQ(s.point(2, 3), 9);
    EXPECT_EQ(s.point(9, 4), 9);
    // Rows 5 and 6 have no data left in the buffer. They are written as 0 instead of keeping the
    // 14 beneath, while y 7 is already below the block.
    EXPECT_EQ(s.point(2, 5), 0);
    EXPECT_EQ(s.point(9, 6), 0);
    EXPECT_EQ(s.point(2, 7), 14);
  }
}

TEST(ScreenBlocks, Width338RoundTripsWithPaddedPlaneRows) {
  Screen s;
  s.set_mode(Mode::Ega640);
  for (int x = 0; x < 338; ++x) s.pset(100 + x, 50, x % 16);
  const auto block = s.get_block(100, 50, 437, 51);
  ASSERT_EQ(block[0], 338);
  // 338 pixels need 43 bytes in each plane row, the last of them holding just two pixels. Two rows
  // of four planes and the header make 4 + 2 * 4 * 43 = 348 bytes.
  ASSERT_EQ(block.size() * 2, BlockFormat::sixteen_colours().block_bytes(338, 2));
  // Pixels 336 and 337 are colours 0 and 1: plane 0's last byte holds 0b01 then six zero bits.
  EXPECT_EQ(block_byte(block, 4 + 42), 0x40);
  Screen t;
  t.set_mode(Mode::Ega640);
  t.put_block(0, 0, block, PutAction::Pset);
  for (int x = 0; x < 338; ++x) ASSERT_EQ(t.point(x, 0), x % 16) << x;
  EXPECT_EQ(t.point(338, 0), 0);
}

TEST(ScreenBlocks, BlockNotWhollyOnTheScreenIsIllegal) {
  // clang-format off
  struct Case { Mode mode; int x, y; bool fits; };
  // clang-format on
  const Case cases[] = {
      {Mode::Ega640, 630, 190, true}, {Mode::Ega640, 631, 190, false}, {Mode::Ega640, 630, 191, false},
      {Mode::Ega640, -1, 0, false},   {Mode::Ega640, 0, -1, false},    {Mode::Ega320, 310, 0, true},
      {Mode::Ega320, 311, 0, false},  {Mode::Vga320, 310, 190, true},  {Mode::Vga320, 310, 191, false},
  };
  // A block 10 wide ends at x + 9: from 630 it reaches column 639, the last one in Ega640, and
  // from 631 it would need column 640. The same holds for rows, where 190 ends on 199.
  for (const auto& c : cases) {
    Screen s;
    s.set_mode(c.mode);
    const std::vector<uint8_t> colours(10 * 10, 3);
    const auto block = encode_block(10, 10, s.block_format(), colours.data());
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    if (c.fits) {
      s.put_block(c.x, c.y, block, PutAction::Pset);
      EXPECT_EQ(s.point(c.x + 9, c.y + 9), 3);
    } else {
      // The refusal must come before the first pixel is written. A paste clipped at the edge and
      // then reported would move this counter.
      const uint64_t before = s.changes();
      expect_illegal([&] { s.put_block(c.x, c.y, block, PutAction::Pset); });
      EXPECT_EQ(s.changes(), before);
    }
  }
}

TEST(ScreenBlocks, ProbeWordsOfEveryColour) {
  Screen s;
  s.set_mode(Mode::Ega640);
  for (int c = 0; c < 16; ++c) {
    s.pset(5, 7, c);
    const auto probe = s.get_block(5, 7, 5, 7);
    ASSERT_EQ(probe.size(), 4u);
    EXPECT_EQ(probe[0], 1);
    EXPECT_EQ(probe[1], 1);
    // Each plane gives one byte with the pixel in its top bit, two planes to a word, low byte
    // first. Planes 0 and 1 share probe[2], so colours 4, 8 and 12 leave that word zero although
    // the pixel is not clear.
    EXPECT_EQ(probe[2] != 0, c % 4 != 0) << "colour " << c;
    // Plane 2 is the low byte and plane 3 the high one: colour 12 gives 0x8080, colour 9 gives
    // 0x8000.
    const uint16_t bits23 = static_cast<uint16_t>(((c & 4) ? 0x0080 : 0) | ((c & 8) ? 0x8000 : 0));
    EXPECT_EQ(probe[3], bits23) << "colour " << c;
  }
}

TEST(ScreenBlocks, CaptureOffTheScreenReadsClear) {
  Screen s;
  s.set_mode(Mode::Ega640);
  s.line(0, 0, 639, 0, 15);
  // Row 0 is drawn in 15, so coordinates clamped to the nearest edge would return a colour here
  // instead of 0. Unlike a paste, a capture off the screen raises no error.
  const auto off = s.get_block(-3, -1, -3, -1);
  EXPECT_EQ(off[2], 0);
  EXPECT_EQ(off[3], 0);
  const auto part = s.get_block(638, 0, 641, 0);  // two pixels on, two off
  // Pixel 1 of the capture is x 639, the end of the line; pixel 2 is x 640, the first one off the
  // screen.
  EXPECT_EQ(block_pixel(part, s.block_format(), 1, 0), 15);
  EXPECT_EQ(block_pixel(part, s.block_format(), 2, 0), 0);
}

TEST(ScreenBlocks, GetPutRoundTripIsByteForByte) {
  for (Mode mode : {Mode::Ega640, Mode::Ega320, Mode::Vga320, Mode::Mono640}) {
    Screen s;
    s.set_mode(mode);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 37; ++x) s.pset(x, y, (x * 7 + y * 13) % s.colour_count());
    // Neither the width 37 nor the target x 100 is a multiple of 8, so plane rows end in spare
    // bits and the paste starts inside a group of eight pixels. Comparing whole vectors checks the
    // header and those spare bits too.
    const auto first = s.get_block(0, 0, 36, 29);
    s.put_block(100, 100, first, PutAction::Pset);
    EXPECT_EQ(s.get_block(100, 100, 136, 129), first) << static_cast<int>(mode);
    // Corners may come in any order.
    EXPECT_EQ(s.get_block(136, 129, 100, 100), first);
  }
}

TEST(ScreenBlocks, TextModeHasNoPixels) {
  Screen s;
  // No set_mode comes first, because a new Screen starts in text mode.
  expect_illegal([&] { s.get_block(0, 0, 1, 1); });
  expect_illegal([&] { s.pset(0, 0, 1); });
}

}  // namespace
}  // namespace vpc
