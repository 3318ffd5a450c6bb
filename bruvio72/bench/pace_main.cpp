// Prints the pace figures of the play, measured in the game directory given as argument, or
// in a temporary copy of the built game directory.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "bruvio72/bench/pace_figures.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  try {
    fs::path dir;
    bool temporary = false;
    // Exactly one argument names the directory to use as it is; any other count takes the copy.
    if (argc == 2) {
      dir = argv[1];
    } else {
      const fs::path built = BRUVIO72_GAME_DIR;
      if (!fs::exists(built / "schema.dt")) throw std::runtime_error("the game directory " + built.string() + " is not built");
      std::string pattern = (fs::temp_directory_path() / "bruvio72_pace_XXXXXX").string();
      // mkdtemp replaces the X's inside pattern itself, so the string holds the real directory
      // name afterwards.
      if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary directory");
      dir = pattern;
      temporary = true;
      // The target already exists, made by mkdtemp, so the contents of the built directory land
      // directly in it.
      fs::copy(built, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    const bruvio72::bench::PaceFigures f = bruvio72::bench::measure_pace_figures(dir);
    // Only the copy is deleted, never a directory given as argument. The measurement has by now
    // restored the previous current directory, so the run no longer stands in the copy.
    if (temporary) fs::remove_all(dir);
    std::printf("play-loop pass of edition 7.2 with a step, sound off: %.1f virtual ms (aim 15 to 25)\n",
                f.step_pass_ms);
    std::printf("full redraw of its play window:                      %.1f virtual ms (aim 150 to 400)\n",
                f.redraw_ms);
    std::printf("play-loop pass without a key:                        %.1f virtual ms\n", f.idle_pass_ms);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bruvio72_pace: %s\n", e.what());
    return 1;
  }
  return 0;
}
