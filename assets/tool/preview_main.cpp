// Decodes the picture files of a game directory into PPM images (for contact sheets), each
// with its file name and what it shows as the image's comment (the sheets' labels):
//   asset_preview_tool GAME_DIR OUT_DIR
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "assets/tool/palettes.h"
#include "assets/tool/picture_descriptions.h"
#include "platform/screen/picture.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: asset_preview_tool GAME_DIR OUT_DIR\n";
    return 2;
  }
  fs::create_directories(argv[2]);
  for (const auto& e : fs::directory_iterator(argv[1])) {
    const auto ext = e.path().extension();
    if (ext != ".grh" && ext != ".grf") continue;
    std::ifstream in(e.path(), std::ios::binary);
    const std::vector<uint8_t> file{std::istreambuf_iterator<char>(in), {}};
    const auto words = vpc::words_from_bytes(vpc::memory_image_data(file));
    const auto format = ext == ".grf" ? vpc::BlockFormat::colours_256() : vpc::BlockFormat::sixteen_colours();
    const int w = vpc::block_width(words, format), h = vpc::block_height(words);
    std::ofstream out(fs::path(argv[2]) / (e.path().stem().string() + ext.string().substr(1) + ".ppm"),
                      std::ios::binary);
    out << "P6\n# " << e.path().filename().string() << "\n# " << assets::picture_description(e.path().stem().string())
        << "\n"
        << w << " " << h << "\n255\n";
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const int c = vpc::block_pixel(words, format, x, y);
        const auto rgb = assets::vga_palette()[static_cast<std::size_t>(c)];
        out.put(static_cast<char>(rgb.r)).put(static_cast<char>(rgb.g)).put(static_cast<char>(rgb.b));
      }
  }
  return 0;
}
