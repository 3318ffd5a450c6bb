// Windows raster fonts: one font as an FNT resource (version 2.0), and several of them packed
// into an NE font library (.FON) the way the fonts of Windows 3 are shipped.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fonttool {

// One character cell: `width` pixel columns by the font's height, rows top to bottom.
struct Glyph {
  int width = 0;
  std::vector<std::vector<bool>> rows;  // rows[y][x]
};

struct RasterFont {
  std::string face_name;  // at most 31 characters
  std::string copyright;  // at most 59 characters
  int points = 0;         // nominal size at 96 dpi
  int height = 0;         // pixel height of every cell
  int ascent = 0;         // rows above the base line
  int charset = 0;        // 0: Windows ANSI (code page 1252)
  bool proportional = false;
  int first_char = 32;
  int default_char = '?';     // absolute code, shown for codes without a glyph
  std::vector<Glyph> glyphs;  // codes first_char, first_char + 1, ...
};

// The FNT resource of one font.
std::vector<uint8_t> fnt_bytes(const RasterFont& font);

// An NE executable holding a font directory and one FNT resource per font.
std::vector<uint8_t> fon_bytes(const std::vector<RasterFont>& fonts, const std::string& module_name,
                               const std::string& description);

}  // namespace fonttool
