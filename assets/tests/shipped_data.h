// Access to the built game directory of edition 7.2 for the data tests.
#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/picture.h"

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

}  // namespace assets_test
