// Glyphs of an installed bitmap font (PCF, BDF, ...: whatever FreeType opens) as a raster font
// in Windows ANSI order, optionally narrowed to a proportional font.
#pragma once

#include <string>

#include "assets/fonttool/fnt_writer.h"

namespace fonttool {

struct SourceOptions {
  std::string face_name;
  std::string copyright;
  bool proportional = false;  // each glyph cut to its inked columns and one blank column
};

// Throws std::runtime_error when the file is not a bitmap font FreeType can read.
RasterFont read_bitmap_font(const std::string& path, const SourceOptions& options);

}  // namespace fonttool
