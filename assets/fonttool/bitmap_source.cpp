/*
 * Opens a font file with FreeType, selects its first fixed size and collects one glyph for each
 * Windows ANSI code from 32 to 255. read_bitmap_font takes the cell height and base line from that
 * size, has cell_of draw a code's glyph into a cell, and passes the cell through narrow when the
 * font is proportional. The question mark is drawn first, because it stands in for codes without a
 * usable glyph.
 */
#include "assets/fonttool/bitmap_source.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "platform/screen/ansi_charset.h"

namespace fonttool {
namespace {

struct LibraryCloser {
  void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceCloser {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};

// The glyph of one code point drawn into a cell of the font's height and the source's advance.
// False when the source has no such glyph.
bool cell_of(FT_Face face, char32_t cp, int height, int ascent, Glyph& out) {
  const FT_UInt index = FT_Get_Char_Index(face, cp);
  if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0) return false;
  FT_GlyphSlot slot = face->glyph;
  if (slot->format != FT_GLYPH_FORMAT_BITMAP || slot->bitmap.pixel_mode != FT_PIXEL_MODE_MONO) return false;
  // FreeType gives the advance in 1/64 pixel: 320 >> 6 is 5 columns.
  out.width = static_cast<int>(slot->advance.x >> 6);
  out.rows.assign(static_cast<std::size_t>(height), std::vector<bool>(static_cast<std::size_t>(out.width)));
  const FT_Bitmap& bitmap = slot->bitmap;
  for (int r = 0; r < static_cast<int>(bitmap.rows); ++r) {
    // bitmap_top counts rows from the base line up to the top of the ink: ascent 6 and top 5 put
    // the first row at y = 1. Ink outside the cell is dropped.
    const int y = ascent - slot->bitmap_top + r;
    if (y < 0 || y >= height) continue;
    const unsigned char* row = bitmap.buffer + r * bitmap.pitch;
    for (int c = 0; c < static_cast<int>(bitmap.width); ++c) {
      const int x = slot->bitmap_left + c;
      if (x < 0 || x >= out.width) continue;
      // The leftmost pixel is the highest bit: column 10 is bit 5 of byte 1.
      if ((row[c / 8] >> (7 - c % 8)) & 1) out.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = true;
    }
  }
  return true;
}

// Cuts the blank columns on both sides and keeps one blank column after the ink.
void narrow(Glyph& glyph, int space_width) {
  // These start values mean "no ink": right is still -1 after the scan of a blank glyph.
  int left = glyph.width, right = -1;
  for (const auto& row : glyph.rows)
    for (int x = 0; x < glyph.width; ++x)
      if (row[static_cast<std::size_t>(x)]) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  if (right < 0) {
    glyph.width = space_width;
    for (auto& row : glyph.rows) row.assign(static_cast<std::size_t>(space_width), false);
    return;
  }
  for (auto& row : glyph.rows) {
    std::vector<bool> cut(row.begin() + left, row.begin() + right + 1);
    cut.push_back(false);
    row = std::move(cut);
  }
  // Ink in columns 1 to 3 gives 3 - 1 + 2 = 4: three inked columns and the blank one.
  glyph.width = right - left + 2;
}

}  // namespace

RasterFont read_bitmap_font(const std::string& path, const SourceOptions& options) {
  FT_Library raw_library = nullptr;
  if (FT_Init_FreeType(&raw_library) != 0) throw std::runtime_error("FreeType does not start");
  std::unique_ptr<FT_LibraryRec_, LibraryCloser> library(raw_library);
  FT_Face raw_face = nullptr;
  if (FT_New_Face(library.get(), path.c_str(), 0, &raw_face) != 0) throw std::runtime_error("cannot open " + path);
  // Declared after library, so the face is released first; FT_Done_FreeType would otherwise
  // already have destroyed it.
  std::unique_ptr<FT_FaceRec_, FaceCloser> face(raw_face);
  if (face->num_fixed_sizes < 1 || FT_Select_Size(face.get(), 0) != 0)
    throw std::runtime_error(path + " is not a bitmap font");

  RasterFont font;
  font.face_name = options.face_name;
  font.copyright = options.copyright;
  font.proportional = options.proportional;
  font.ascent = static_cast<int>(face->size->metrics.ascender >> 6);
  // The descender is negative below the base line: 6 - (-1) = 7 rows.
  font.height = font.ascent - static_cast<int>(face->size->metrics.descender >> 6);
  font.points = static_cast<int>(std::lround(font.height * 72.0 / 96.0));
  font.charset = 0;
  font.first_char = 32;
  font.default_char = '?';

  Glyph fallback;
  if (!cell_of(face.get(), U'?', font.height, font.ascent, fallback))
    throw std::runtime_error(path + " has no question mark");
  const int space_width = std::max(2, fallback.width / 2 + 1);
  for (int code = font.first_char; code <= 255; ++code) {
    const char32_t cp = vpc::windows_ansi_to_unicode(static_cast<uint8_t>(code));
    Glyph glyph;
    // The fallback is copied before trimming, so narrow treats it like the other glyphs.
    if (cp == 0 || !cell_of(face.get(), cp, font.height, font.ascent, glyph)) glyph = fallback;
    if (font.proportional) narrow(glyph, space_width);
    font.glyphs.push_back(std::move(glyph));
  }
  return font;
}

}  // namespace fonttool
