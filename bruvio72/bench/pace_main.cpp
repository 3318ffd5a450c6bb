// Prints the pace figures of the play: with a game directory as argument, measured there;
// without, in the small game directory of the tests, written to a temporary directory.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

#include "bruvio72/bench/pace_figures.h"
#include "bruvio72/tests/fixtures/game_dir.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  try {
    fs::path dir;
    bool temporary = false;
    if (argc == 2) {
      dir = argv[1];
    } else {
      std::string pattern = (fs::temp_directory_path() / "bruvio72_pace_XXXXXX").string();
      if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary directory");
      dir = pattern;
      temporary = true;
      bruvio72::fixtures::write_game_dir(dir);
    }
    const bruvio72::bench::PaceFigures f = bruvio72::bench::measure_pace_figures(dir);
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
