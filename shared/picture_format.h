// The picture file (a memory image of a captured screen block) and the block picture file
// (41-byte records of character-cell colours), as every edition reads them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace shared {

// ---- picture files ".grh" (16-colour modes) and ".grf" (256-colour mode) ----

inline constexpr uint8_t kPictureMark = 0xFD;
inline constexpr std::size_t kPictureHeaderBytes = 7;  // mark, segment, offset, length

struct BlockLayout {
  int bits_per_pixel;  // in one plane
  int planes;
};
inline constexpr BlockLayout kSixteenColours{1, 4};
inline constexpr BlockLayout kTwoHundredFiftySixColours{8, 1};
inline constexpr BlockLayout kTwoColours{1, 1};

// Bytes of one plane row of a block `width` pixels wide.
constexpr std::size_t plane_row_bytes(int width, BlockLayout layout) {
  return static_cast<std::size_t>((width * layout.bits_per_pixel + 7) / 8);
}
// Bytes of a whole captured block: the two header words and the pixel rows.
constexpr std::size_t block_bytes(int width, int height, BlockLayout layout) {
  return 4 +
         plane_row_bytes(width, layout) * static_cast<std::size_t>(layout.planes) * static_cast<std::size_t>(height);
}
// 16-bit words needed to hold a whole captured block.
constexpr std::size_t block_words(int width, int height, BlockLayout layout) {
  return (block_bytes(width, height, layout) + 1) / 2;
}

// ---- block picture files ".mtx" ----

inline constexpr int kBlockRecordBytes = 41;
inline constexpr int kBlockFirstRow = 3;  // records 3..16 are read
inline constexpr int kBlockLastRow = 16;
inline constexpr int kBlocksPerRow = 40;

// The colour of one block byte: "0".."9" are colours 0..9, "e" is 14, anything else 0.
constexpr int block_colour(char code) {
  if (code >= '0' && code <= '9') return code - '0';
  if (code == 'e') return 14;
  return 0;
}

}  // namespace shared
