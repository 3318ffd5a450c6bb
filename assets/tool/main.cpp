// Builds the data of a game directory from the sources under assets/:
//   asset_tool SOURCE_DIR GAME_DIR
// pictures/*.xpm -> .grh (16 colours) or .grf (256 colours), boards/*.dt with their overview
// and legend pictures, blocks/*.txt -> .mtx, data/* as they stand.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "assets/tool/game_data.h"
#include "assets/tool/xpm.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps carriage returns in the text; board_rows drops them later.
std::string read_text(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) throw std::runtime_error(p.string() + ": cannot open");
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void write_bytes(const fs::path& p, const std::vector<uint8_t>& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error(p.string() + ": cannot write");
}

// The files of a source folder; a folder the edition does not have gives none.
std::vector<fs::directory_entry> entries(const fs::path& folder) {
  // Directory order is unspecified, so build names each output after its own source and relies on
  // no order within a folder.
  std::vector<fs::directory_entry> out;
  if (!fs::is_directory(folder)) return out;
  for (const auto& e : fs::directory_iterator(folder)) out.push_back(e);
  return out;
}

// The target directory must exist before the first write, since opening an output stream creates
// no directories. Existing outputs are overwritten, but files without a source any more stay. The
// folders run in a fixed order, so on a name clash the later one wins, with data last.
void build(const fs::path& src, const fs::path& dst) {
  fs::create_directories(dst);
  for (const auto& e : entries(src / "pictures")) {
    if (e.path().extension() != ".xpm") continue;
    const auto pic = assets::read_xpm(e.path());
    // This tests for 256 just as picture_file does, so the extension agrees with the encoding;
    // readers choose the format by extension.
    const std::string ext = pic.colours == 256 ? ".grf" : ".grh";
    write_bytes(dst / (e.path().stem().string() + ext), assets::picture_file(pic));
  }
  for (const auto& e : entries(src / "boards")) {
    if (e.path().extension() != ".dt") continue;
    const std::string text = read_text(e.path());
    const auto rows = assets::board_rows(text);
    const std::string base = e.path().stem().string();
    // The board is copied from its source, not rebuilt from rows, so its line ends survive. A
    // board x.dt thus yields x.dt, x.grh and xc.grh.
    fs::copy_file(e.path(), dst / e.path().filename(), fs::copy_options::overwrite_existing);
    write_bytes(dst / (base + ".grh"), assets::picture_file(assets::overview_picture(rows)));
    write_bytes(dst / (base + "c.grh"), assets::picture_file(assets::legend_picture(rows)));
  }
  for (const auto& e : entries(src / "blocks")) {
    if (e.path().extension() != ".txt") continue;
    write_bytes(dst / (e.path().stem().string() + ".mtx"),
                assets::block_picture_file(assets::board_rows(read_text(e.path()))));
  }
  for (const auto& e : entries(src / "data"))
    fs::copy_file(e.path(), dst / e.path().filename(), fs::copy_options::overwrite_existing);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: asset_tool SOURCE_DIR GAME_DIR\n";
    return 2;
  }
  // Any failure below arrives here as an exception and ends the run with status 1; files written
  // before it remain. Wrong usage gives 2.
  try {
    build(argv[1], argv[2]);
  } catch (const std::exception& e) {
    std::cerr << "asset_tool: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
