// The pace figures of the games, measured with their own procedures on the virtual clock: for
// each program and the machine it runs on, the pass, the redraw, the key legend, the board load,
// a block of the title animation, and the hero's steps with an arrow held and after its release.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/clock/pace.h"

namespace bench {

struct PaceFigures {
  std::string program;  // "7.2", "3.5", "first, later build", "first, earlier build"
  vpc::Processor processor = vpc::Processor::Slow;
  double title_block_ms = 0;  // one block of the title animation
  double legend_ms = 0;       // the key legend, from its drawing until the play screen clears it
                              // (on the fast machine of 7.2: until the start prompt joins it)
  double board_load_ms = 0;   // LETTURA
  double step_pass_ms = 0;    // a pass with a move key: the step, its walk frame and the probes
  double idle_pass_ms = 0;    // a pass without a key
  double redraw_ms = 0;       // a full redraw of the play window, the hero included
  int steps_held = 0;         // the hero's steps while an arrow is held 1.5 s
  int steps_after = 0;        // his steps in the second after its release
};

inline constexpr double kHoldMs = 1500;
inline constexpr double kAfterReleaseMs = 1000;

// Games directories: the built ones of the three editions (each the current directory in turn).
struct GameDirectories {
  std::filesystem::path ed72, ed35, first;
};

// Every program that plays, on each machine it runs on: 7.2 and 3.5 on both, the first
// edition's later build on the fast one and its earlier build on the slow one.
std::vector<PaceFigures> measure_pace_figures(const GameDirectories& dirs);
// One of them.
PaceFigures measure_72(const std::filesystem::path& dir, vpc::Processor processor);
PaceFigures measure_35(const std::filesystem::path& dir, vpc::Processor processor);
PaceFigures measure_first(const std::filesystem::path& dir, bool earlier_build);

}  // namespace bench
