// The code page 437 character set as bitmaps: 8x16 cells for text mode, 8x8 for the graphics
// modes. Each row is one byte, the leftmost pixel in the most significant bit. The tables are
// generated at build time from the system's console fonts (see tools/font_gen.cpp), with the
// few glyphs those fonts lack drawn in font_extra.txt. Codes 0, 32 and 255 are blank.
#pragma once
#include <array>
#include <cstdint>

namespace vpc {

extern const std::array<std::array<uint8_t, 16>, 256> kFont8x16;
extern const std::array<std::array<uint8_t, 8>, 256> kFont8x8;

}  // namespace vpc
