// Access to the built game directory of edition 7.2 for the data tests.
#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/screen/picture.h"

namespace assets_test {

inline std::filesystem::path game_dir() { return GAME_DIR_72; }

inline std::vector<uint8_t> shipped_bytes(const std::string& name) {
  std::ifstream in(game_dir() / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A shipped picture decoded: its memory-image data and the block it describes.
struct ShippedPicture {
  std::size_t data_bytes = 0;
  std::vector<uint16_t> words;
  vpc::BlockFormat format;
  int width = 0, height = 0;
  int at(int x, int y) const { return vpc::block_pixel(words, format, x, y); }
};

// A picture of the given game directory.
inline ShippedPicture load_picture_in(const std::filesystem::path& directory, const std::string& name) {
  std::ifstream in(directory / name, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  ShippedPicture p;
  const auto data = vpc::memory_image_data(bytes);
  p.data_bytes = data.size();
  p.words = vpc::words_from_bytes(data);
  p.format = name.ends_with(".grf") ? vpc::BlockFormat::colours_256() : vpc::BlockFormat::sixteen_colours();
  p.width = vpc::block_width(p.words, p.format);
  p.height = vpc::block_height(p.words);
  return p;
}

inline ShippedPicture load_picture(const std::string& name) {
  ShippedPicture p;
  const auto data = vpc::memory_image_data(shipped_bytes(name));
  p.data_bytes = data.size();
  p.words = vpc::words_from_bytes(data);
  p.format = name.ends_with(".grf") ? vpc::BlockFormat::colours_256() : vpc::BlockFormat::sixteen_colours();
  p.width = vpc::block_width(p.words, p.format);
  p.height = vpc::block_height(p.words);
  return p;
}

// A probe sees a colour with bit 0 or bit 1 set; the upward toilet probes see bits 2 and 3.
inline bool sets_probe(int colour) { return (colour & 3) != 0; }
inline bool sets_toilet_probe(int colour) { return (colour & 12) != 0; }

// The edge every solid cell of every edition shares, so that a hero stepping 2 pixels at a time
// beside it or into it is stopped while his picture is still outside it: columns 0 and 39
// black; row 0, and columns 1 and 38 in the even rows, setting no probe; columns 3 and 36 in
// the even rows 2-14, and rows 2 and 14 from column 2 to 37, setting one. A cell that acts when
// touched keeps the even columns of row 14 clear but for 36, so that walking up into the cell
// below does not touch it. The first pixel that breaks the edge, or "" when none does.
inline std::string wall_edge_fault(const ShippedPicture& p, bool touched) {
  auto at = [](int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; };
  for (int y = 0; y < 16; ++y)
    for (int x : {0, 39})
      if (p.at(x, y) != 0) return "not black at " + at(x, y);
  for (int x = 0; x < 40; ++x)
    if (sets_probe(p.at(x, 0))) return "sets a probe at " + at(x, 0);
  for (int y = 0; y < 16; y += 2) {
    for (int x : {1, 38})
      if (sets_probe(p.at(x, y))) return "sets a probe at " + at(x, y);
    if (y >= 2)
      for (int x : {3, 36})
        if (!sets_probe(p.at(x, y))) return "sets no probe at " + at(x, y);
  }
  for (int y : {2, 14})
    for (int x = 2; x < 38; ++x) {
      const bool dark_for_touch = touched && y == 14 && x % 2 == 0 && x != 36;
      if (sets_probe(p.at(x, y)) == dark_for_touch)
        return (dark_for_touch ? "sets a probe at " : "sets no probe at ") + at(x, y);
    }
  return "";
}

}  // namespace assets_test
