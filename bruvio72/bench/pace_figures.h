// The two figures the pace table is calibrated on, measured with the game's own play on the
// virtual clock: a pass of the play loop in which the hero steps (sound off, no window redraw)
// and a full redraw of the play window.
#pragma once

#include <filesystem>

namespace bruvio72::bench {

struct PaceFigures {
  double step_pass_ms = 0;  // a pass with a move key: the step, its walk frame and the probes
  double idle_pass_ms = 0;  // a pass without a key
  double redraw_ms = 0;     // VISUALIZZA of the first page of board 1, the hero included
};

// Plays board 1 of the game directory `dir` (its current directory for the run) on a headless
// machine of its own: builds the play screen, then times the passes and a redraw.
PaceFigures measure_pace_figures(const std::filesystem::path& dir);

}  // namespace bruvio72::bench
