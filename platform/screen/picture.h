// The memory-image format of captured screen blocks and of the files that hold them.
// Pure functions: no screen, no files. The screen captures and pastes through them, and the
// asset tool uses them to write picture files.
//
// Captured block, as 16-bit words (bytes packed little-endian, byte 0 = low byte of word 0):
//   word 0   row width in bits: W * b (b = bits per pixel in one plane)
//   word 1   height H
//   then H pixel rows from the top; each row holds its P plane rows, plane 0 first, each plane
//   row R = ceil(W * b / 8) bytes.
//   - 16 colours (b = 1, P = 4): plane p holds bit p of each colour; leftmost pixel in the
//     most significant bit of the row's first byte; unused low bits of the last byte are 0.
//   - 2 colours (b = 1, P = 1): one plane, the same bit order.
//   - 256 colours (b = 8, P = 1): one byte per pixel, left to right.
//   A full block takes 4 + R * P * H bytes; an odd total leaves the high byte of the last word 0.
//
// Memory-image file: byte 0 the mark 0xFD, bytes 1-2 segment, 3-4 offset, 5-6 the length L of
// the data (all little-endian), then L data bytes. Readers ignore segment and offset and
// anything after the L bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/screen/pixel_bytes.h"

namespace vpc {

// How a screen mode lays out a block's pixels.
struct BlockFormat {
  int bits_per_pixel = 1;  // b: 1 (planar) or 8
  int planes = 4;          // P: 4 (16 colours), 1 (2 or 256 colours)

  static constexpr BlockFormat sixteen_colours() { return {1, 4}; }
  static constexpr BlockFormat two_colours() { return {1, 1}; }
  static constexpr BlockFormat colours_256() { return {8, 1}; }
  // b = 1 gives the 16-colour layout, b = 8 the 256-colour layout.
  static constexpr BlockFormat from_bits(int bits) { return bits == 8 ? colours_256() : sixteen_colours(); }

  int plane_row_bytes(int width) const { return (width * bits_per_pixel + 7) / 8; }
  // Bytes of a full block of this size, the two header words included.
  std::size_t block_bytes(int width, int height) const {
    return 4 + static_cast<std::size_t>(plane_row_bytes(width)) * static_cast<std::size_t>(planes) *
                   static_cast<std::size_t>(height);
  }
  bool operator==(const BlockFormat&) const = default;
};

// Words of a block of width x height pixels whose colour numbers are `colours`, row by row
// (width * height entries). bits_per_pixel 1 gives the 16-colour layout (4 planes), 8 the
// 256-colour layout.
std::vector<uint16_t> encode_block(int width, int height, int bits_per_pixel, const uint8_t* colours);
std::vector<uint16_t> encode_block(int width, int height, BlockFormat format, const uint8_t* colours);
// Words of a block (header included) of that size and format.
std::size_t block_words(int width, int height, BlockFormat format);
// The same block into the first block_words() entries of `out` (which must hold them), the
// colour numbers of row y starting at colours + y * stride.
void encode_block_into(int width, int height, BlockFormat format, const uint8_t* colours, std::size_t stride,
                       std::span<uint16_t> out);

// Byte `index` of a block held in words; bytes beyond the words read as 0.
uint8_t block_byte(std::span<const uint16_t> words, std::size_t index);
// Block size from its header words (0 when the words are missing). The width is word 0 / b.
int block_width(std::span<const uint16_t> words, BlockFormat format);
int block_height(std::span<const uint16_t> words);
// Colour number of pixel (x, y) of a block (0 <= x < width, 0 <= y < height); bytes missing
// from a short buffer read as 0.
int block_pixel(std::span<const uint16_t> words, BlockFormat format, int x, int y);
// The most bytes a pixel row of a block holds, all its planes together.
inline constexpr std::size_t kMaxBlockRowBytes = 4 * (0x10000 / 8);
// The bytes of pixel row y of a block, its planes one after another: where they lie in the
// words, or, for a row that runs past their end, copied into `spare` (kMaxBlockRowBytes) with
// the missing bytes as 0.
const uint8_t* block_row_bytes(std::span<const uint16_t> words, BlockFormat format, int y, uint8_t* spare);
// The colour numbers of the eight pixels from x (a multiple of 8) of a row of block_row_bytes,
// pixel i in byte i, as block_pixel gives them; those past the row's `width` as 0.
inline uint64_t row_pixels(const uint8_t* row, BlockFormat format, int width, std::size_t x) {
  const auto w = static_cast<std::size_t>(width);
  if (format.bits_per_pixel == 8) return load_some_pixels(row + x, w - x);
  // Each plane byte spread to one bit of eight bytes; a last byte's unused bits are 0.
  const auto r = static_cast<std::size_t>(format.plane_row_bytes(width));
  uint64_t eight = 0;
  for (std::size_t p = 0; p < static_cast<std::size_t>(format.planes); ++p)
    eight |= kSpreadBits[row[p * r + x / 8]] << p;
  return eight;
}

// Bytes as 16-bit words and back, little-endian; an odd byte count pads the last word with 0.
std::vector<uint16_t> words_from_bytes(std::span<const uint8_t> bytes);
std::vector<uint8_t> bytes_from_words(std::span<const uint16_t> words, std::size_t byte_count);

// The most bytes of a memory-image file that a reader needs: its header and 65535 data bytes.
inline constexpr std::size_t kMemoryImageMaxFileBytes = 7 + 0xFFFF;

// A memory-image file holding `data`: header (mark, segment, offset, length) and the data.
// More than 65535 data bytes do not fit the length field: "Illegal function call".
std::vector<uint8_t> memory_image_file(std::span<const uint8_t> data, uint16_t segment = 0, uint16_t offset = 0);
// The L data bytes of a memory-image file. A wrong mark, or a file shorter than its header
// or than its L data bytes: "Bad file mode".
std::vector<uint8_t> memory_image_data(std::span<const uint8_t> file);
// Reads a memory-image file into `buffer` from its first byte, as a load into an array does:
// the data bytes land in the buffer's words, cut to the buffer's size; the rest of the buffer
// is left as it was. Errors as memory_image_data.
void load_memory_image(std::span<const uint8_t> file, std::span<uint16_t> buffer);

}  // namespace vpc
