// The memory-image block layout and the memory-image file, without a screen.
#include <gtest/gtest.h>

#include <vector>

#include "platform/machine/error.h"
#include "platform/screen/picture.h"

namespace vpc {
namespace {

// Lays the words out as bytes, low byte first, including the padding byte of an odd-sized block.
std::vector<uint8_t> bytes_of(const std::vector<uint16_t>& words) { return bytes_from_words(words, words.size() * 2); }

// Width and height come first as two words, then one byte per plane for the row. The third pixel
// has bit 0x20, and 12 = 4 + 8 sets it in planes 2 and 3.
TEST(PictureFormat, SixteenColourPlanesAreMsbFirst) {
  // Three pixels: colours 1 (plane 0), 2 (plane 1), 12 (planes 2 and 3).
  const uint8_t colours[] = {1, 2, 12};
  const auto b = bytes_of(encode_block(3, 1, 1, colours));
  const std::vector<uint8_t> expected = {3, 0, 1, 0, 0x80, 0x40, 0x20, 0x20};
  EXPECT_EQ(b, expected);
}

// The first header word counts bits, not pixels: 2 pixels of 8 bits give 16.
TEST(PictureFormat, Colour256IsOneBytePerPixel) {
  const uint8_t colours[] = {7, 200, 255, 0};
  const auto b = bytes_of(encode_block(2, 2, 8, colours));
  const std::vector<uint8_t> expected = {16, 0, 2, 0, 7, 200, 255, 0};
  EXPECT_EQ(b, expected);
}

TEST(PictureFormat, Width338HasPlaneRowsOf43BytesAndZeroPadding) {
  constexpr int w = 338, h = 2;
  std::vector<uint8_t> colours(w * h, 15);
  const auto words = encode_block(w, h, 1, colours.data());
  const auto f = BlockFormat::sixteen_colours();
  EXPECT_EQ(f.plane_row_bytes(w), 43);
  EXPECT_EQ(words.size() * 2, f.block_bytes(w, h));  // 4 + 43*4*2 = 348, even
  EXPECT_EQ(words[0], 338);
  EXPECT_EQ(words[1], 2);
  for (int row = 0; row < h * 4; ++row) {
    // Skips the 4 header bytes and the earlier plane rows to the last byte of this one: for row 1,
    // 4 + 43 + 42 = 89.
    const std::size_t last = 4 + static_cast<std::size_t>(row) * 43 + 42;
    EXPECT_EQ(block_byte(words, last - 1), 0xFF);
    EXPECT_EQ(block_byte(words, last), 0xC0) << "plane row " << row;  // 2 pixels, 6 zero bits
  }
}

TEST(PictureFormat, CellPictureSizeAndOddByteCount) {
  // 40 pixels take 5 bytes a plane row: 4 + 5 * 4 * 16 = 324.
  EXPECT_EQ(BlockFormat::sixteen_colours().block_bytes(40, 16), 324u);
  // 3x1 in 16 colours: 4 + 1*4 = 8 bytes; 3x1 in 256 colours: 7 bytes, high byte of word 3 is 0.
  const uint8_t c[] = {9, 9, 9};
  const auto w = encode_block(3, 1, 8, c);
  ASSERT_EQ(w.size(), 4u);
  EXPECT_EQ(w[3], 9);
}

TEST(PictureFormat, DecodeRoundTripsEveryFormat) {
  struct Case {
    BlockFormat format;
    int colours;
  };
  const Case cases[] = {
      {BlockFormat::sixteen_colours(), 16}, {BlockFormat::two_colours(), 2}, {BlockFormat::colours_256(), 256}};
  for (const auto& c : cases) {
    // 13 is no multiple of 8, so rows of the planar formats end in padding bits that decoding has
    // to skip.
    constexpr int w = 13, h = 5;
    std::vector<uint8_t> colours(w * h);
    // 7 shares no factor with 16, 2 or 256, so neighbouring pixels differ: 0, 7, 14, 5 and so on
    // with 16 colours.
    for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = static_cast<uint8_t>((i * 7) % c.colours);
    const auto words = encode_block(w, h, c.format, colours.data());
    // The width needs the format, as the header holds 13 * 8 = 104 for 256 colours. A wrong size
    // stops the test before the pixel loop.
    ASSERT_EQ(block_width(words, c.format), w);
    ASSERT_EQ(block_height(words), h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) EXPECT_EQ(block_pixel(words, c.format, x, y), colours[y * w + x]);
  }
}

TEST(PictureFormat, ShortBufferReadsZero) {
  const std::vector<uint8_t> colours(4 * 4, 5);
  auto words = encode_block(4, 4, 1, colours.data());
  words.resize(2 + 4);  // header and the first two pixel rows (4 bytes each)
  const auto f = BlockFormat::sixteen_colours();
  EXPECT_EQ(block_pixel(words, f, 3, 1), 5);
  // Row 2 would begin at byte 4 + 2 * 4 = 12, just past the 12 bytes that are left.
  EXPECT_EQ(block_pixel(words, f, 0, 2), 0);
  EXPECT_EQ(block_pixel(words, f, 3, 3), 0);
}

// After the mark 0xFD come both arguments and the length, each as a word with the low byte first:
// a header of 7 bytes.
TEST(MemoryImageFile, HeaderAndData) {
  const std::vector<uint8_t> data = {1, 2, 3};
  const auto file = memory_image_file(data, 0x1234, 0xABCD);
  const std::vector<uint8_t> expected = {0xFD, 0x34, 0x12, 0xCD, 0xAB, 3, 0, 1, 2, 3};
  EXPECT_EQ(file, expected);
  EXPECT_EQ(memory_image_data(file), data);
}

// The length in the header, here 2, decides what is data, not the size of the file.
TEST(MemoryImageFile, TrailingBytesAreIgnored) {
  const std::vector<uint8_t> file = {0xFD, 0, 0, 0, 0, 2, 0, 7, 8, 9, 9};
  EXPECT_EQ(memory_image_data(file), (std::vector<uint8_t>{7, 8}));
}

TEST(MemoryImageFile, BadFiles) {
  const std::vector<std::vector<uint8_t>> bad = {
      {},                              // empty
      {0xFD, 0, 0, 0, 0, 0},           // shorter than the header
      {0xFE, 0, 0, 0, 0, 0, 0},        // wrong mark
      {0xFD, 0, 0, 0, 0, 3, 0, 1, 2},  // shorter than its length
  };
  for (const auto& f : bad) {
    // Caught by hand because the message is checked as well as the type.
    try {
      memory_image_data(f);
      ADD_FAILURE() << "accepted a file of " << f.size() << " bytes";
    } catch (const RuntimeError& e) { EXPECT_STREQ(e.what(), "Bad file mode"); }
  }
}

TEST(MemoryImageFile, LoadCutsToBufferAndKeepsTheRest) {
  const std::vector<uint8_t> data = {0x11, 0x22, 0x33, 0x44, 0x55};
  const auto file = memory_image_file(data);
  // The fill value shows which bytes the load leaves alone.
  std::vector<uint16_t> small(2, 0xEEEE);
  load_memory_image(file, small);
  EXPECT_EQ(small, (std::vector<uint16_t>{0x2211, 0x4433}));
  std::vector<uint16_t> big(4, 0xEEEE);
  load_memory_image(file, big);
  // The fifth byte replaces just the low half of its word: 0xEEEE becomes 0xEE55.
  EXPECT_EQ(big, (std::vector<uint16_t>{0x2211, 0x4433, 0xEE55, 0xEEEE}));
}

}  // namespace
}  // namespace vpc
