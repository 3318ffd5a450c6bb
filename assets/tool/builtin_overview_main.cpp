// Writes the overview map's background of the built-in board, "schema2.grh", into a game
// directory of an older edition:   builtin_overview GAME_DIR
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "assets/tool/game_data.h"
#include "shared/builtin_board.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: builtin_overview GAME_DIR\n";
    return 2;
  }
  const std::vector<std::string> rows(shared::kBuiltinRows.begin(), shared::kBuiltinRows.end());
  const std::vector<uint8_t> bytes = assets::picture_file(assets::overview_picture(rows));
  std::filesystem::create_directories(argv[1]);
  std::ofstream out(std::filesystem::path(argv[1]) / "schema2.grh", std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::cerr << "builtin_overview: cannot write schema2.grh\n";
    return 1;
  }
  return 0;
}
