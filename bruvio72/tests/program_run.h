// Runs the built program headless in a directory with a script, as a player's run would go,
// and reads back the screenshots it wrote.
#pragma once

#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/screen/picture.h"
#include "platform/tests/headless_run.h"
#include "platform/tests/temp_dir_fixture.h"

namespace bruvio72::testing {

struct RunResult {
  int status = -1;
  std::string error_output;
};

// Runs `program` in `dir` with the script (no script when empty), no sound and the clock
// starting at `clock` ("YYYY-MM-DD hh:mm:ss").
inline RunResult run_headless(const std::filesystem::path& program, const std::filesystem::path& dir,
                              const std::filesystem::path& script, const std::string& clock = "2024-03-01 12:00:00") {
  const std::filesystem::path error_file = dir / "stderr.log";
  RunResult result;
  result.status =
      vpc::testing::run_headless(program, dir, {.script = script.string(), .clock = clock, .error_file = error_file});
  result.error_output = vpc::testing::read_file(error_file);
  return result;
}

// Whether a player's copy keeps the setup program, which the game runs first with its own menu.
enum class Setup { Removed, Kept };

// Makes `dir` a player's copy of the built game directory with the shipped install script, ready
// for a first run on a slow machine, without the replay and board-choice files. False when the
// copy fails.
inline bool make_player_copy(const std::filesystem::path& dir, Setup setup = Setup::Removed) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    ::execl("/bin/sh", "sh", BRUVIO72_INSTALL_COPY, BRUVIO72_GAME_DIR, dir.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return false;
  for (const char* name : {"rese.tmp", "schemi.tip"}) std::filesystem::remove(dir / name);
  if (setup == Setup::Removed) std::filesystem::remove(dir / "ritmo2");
  std::ofstream(dir / "proce.tip", std::ios::binary) << "0\r\n";
  return std::filesystem::exists(dir / "schema.dt");
}

// One cell of a board file: column and row from 1, and the code put there.
struct Cell {
  int column = 0, row = 0;
  char code = ' ';
};

// Puts codes into the cells of a board file whose rows are unquoted lines ending in CR LF.
inline void set_cells(const std::filesystem::path& board_file, std::initializer_list<Cell> cells) {
  std::string board = vpc::testing::read_file(board_file);
  std::vector<std::size_t> row_starts{0};
  for (std::size_t at = board.find("\r\n"); at != std::string::npos; at = board.find("\r\n", at + 2))
    row_starts.push_back(at + 2);
  for (const Cell& cell : cells) {
    const std::size_t at =
        row_starts.at(static_cast<std::size_t>(cell.row - 1)) + static_cast<std::size_t>(cell.column - 1);
    if (cell.row < 1 || cell.column < 1 || at >= board.size() || board[at] == '\r')
      throw std::out_of_range("no cell " + std::to_string(cell.column) + "," + std::to_string(cell.row));
    board[at] = cell.code;
  }
  std::ofstream(board_file, std::ios::binary | std::ios::trunc) << board;
}

// A file's bytes ("" when it cannot be read).
inline std::string file_bytes(const std::filesystem::path& file) { return vpc::testing::read_file(file); }

// A fresh copy of the game directory in a new temporary directory named after `name`, without
// the processor setup (its menu is tested on its own) and without the files a game leaves.
inline std::filesystem::path fresh_game_copy(const std::filesystem::path& game_dir, const std::string& name) {
  namespace fs = std::filesystem;
  const fs::path directory = vpc::testing::make_temporary_directory(name);
  fs::copy(game_dir, directory, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  for (const char* name_left : {"ritmo2", "rese.tmp", "schemi.tip"}) fs::remove(directory / name_left);
  return directory;
}

// A screenshot's colour numbers.
struct Shot {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
  int at(int x, int y) const { return pixels.at(static_cast<std::size_t>(y * width + x)); }
};

// The colour numbers as stored: the palette indices of an 8-bit indexed PNG.
inline Shot read_shot(const std::filesystem::path& file) {
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (in == nullptr) throw std::runtime_error("cannot open " + file.string());
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  Shot shot;
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, in);
    png_read_png(png, info, PNG_TRANSFORM_PACKING, nullptr);
    shot.width = static_cast<int>(png_get_image_width(png, info));
    shot.height = static_cast<int>(png_get_image_height(png, info));
    png_bytepp rows = png_get_rows(png, info);
    for (int y = 0; y < shot.height; ++y) shot.pixels.insert(shot.pixels.end(), rows[y], rows[y] + shot.width);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(in);
  if (shot.pixels.empty()) throw std::runtime_error("cannot decode " + file.string());
  return shot;
}

// A picture file of the 16-colour modes, decoded.
inline Shot read_picture(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::vector<uint16_t> words = vpc::words_from_bytes(vpc::memory_image_data(bytes));
  const vpc::BlockFormat format = vpc::BlockFormat::sixteen_colours();
  Shot picture;
  picture.width = vpc::block_width(words, format);
  picture.height = vpc::block_height(words);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      picture.pixels.push_back(static_cast<uint8_t>(vpc::block_pixel(words, format, x, y)));
  return picture;
}

// True when `picture` stands on the shot with its top-left pixel at (x, y).
inline bool shows(const Shot& shot, const Shot& picture, int x, int y) {
  for (int py = 0; py < picture.height; ++py)
    for (int px = 0; px < picture.width; ++px)
      if (shot.at(x + px, y + py) != picture.at(px, py)) return false;
  return true;
}

// Line `row` (from 1) of a text grid the script wrote.
inline std::string text_row(const std::filesystem::path& file, int row) {
  std::ifstream in(file);
  std::string line;
  for (int n = 1; n <= row && std::getline(in, line); ++n) {}
  return line;
}

}  // namespace bruvio72::testing
