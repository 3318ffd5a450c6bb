// Builds a Windows raster font file (.FON) from installed bitmap fonts:
//   fonttool OUTPUT.fon FACE_NAME SOURCE...
// Each source becomes one proportional font of the file, in the order given.
#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "assets/fonttool/bitmap_source.h"
#include "assets/fonttool/fnt_writer.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: fonttool OUTPUT.fon FACE_NAME SOURCE...\n";
    return 2;
  }
  try {
    const std::filesystem::path output = argv[1];
    fonttool::SourceOptions options;
    options.face_name = argv[2];
    options.copyright = "Glyphs of the public-domain X11 misc-fixed fonts";
    options.proportional = true;
    std::vector<fonttool::RasterFont> fonts;
    std::string sizes;
    for (int i = 3; i < argc; ++i) {
      fonts.push_back(fonttool::read_bitmap_font(argv[i], options));
      // The first size gets a blank, later ones a comma: fonts of 5 and 8 points give " 5, 8",
      // which ends the description as "Helve 5, 8".
      sizes += (sizes.empty() ? " " : ", ") + std::to_string(fonts.back().points);
    }
    // The module name comes from the output name: "out/helve.fon" gives HELVE.
    std::string module = output.stem().string();
    // The unsigned char parameter matters: toupper is undefined for negative values other than
    // EOF.
    std::transform(module.begin(), module.end(), module.begin(), [](unsigned char c) { return std::toupper(c); });
    const std::string description = "FONTRES 100,96,96 : " + options.face_name + sizes;
    const std::vector<uint8_t> bytes = fonttool::fon_bytes(fonts, module, description);
    // A bare file name has an empty parent path, which create_directories may reject, so "." takes
    // its place.
    std::filesystem::create_directories(output.parent_path().empty() ? "." : output.parent_path());
    // The bytes go to a neighbouring file first, so a failed write leaves an existing output as it
    // was.
    const std::filesystem::path temporary = output.string() + ".tmp";
    {
      std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      if (!out) throw std::runtime_error("cannot write " + temporary.string());
    }
    // The inner block has ended, so the stream is closed before its file is renamed.
    std::filesystem::rename(temporary, output);
  } catch (const std::exception& error) {
    std::cerr << "fonttool: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
