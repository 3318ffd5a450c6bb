// Reading picture sources: XPM text images whose colours are those of a mode's default palette.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace assets {

struct Picture {
  int width = 0;
  int height = 0;
  int colours = 16;             // 16 (one character a pixel) or 256 (two characters a pixel)
  std::vector<uint8_t> pixels;  // colour numbers, row by row
  int at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Parses an XPM image. Each colour must be one of the default palette: 16 colours for one
// character a pixel, 256 for two. Anything else throws std::runtime_error naming the file.
Picture read_xpm(const std::filesystem::path& file);
Picture parse_xpm(const std::string& text, const std::string& what);

}  // namespace assets
