// Prints the pace figures of the three editions' play on the two machines, measured in
// temporary copies of the built game directories.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "bench/pace_copies.h"
#include "bench/pace_figures.h"

// The copies must outlive the measuring, which makes each of them the current directory in turn.
// An exception removes them before the handler prints its message and the program returns 1.
int main() {
  try {
    const bench::GameCopies copies;
    const auto all = bench::measure_pace_figures(copies.dirs());
    std::printf("virtual ms; steps with the right arrow held %.0f ms, then in the %.0f ms after its release\n",
                bench::kHoldMs, bench::kAfterReleaseMs);
    std::printf("%-22s %-5s %8s %8s %8s %8s %8s %8s %6s %6s\n", "program", "cpu", "pass", "idle", "redraw", "legend",
                "load", "block", "held", "after");
    // The widths match the heading row above. A block time of 0.00 can mean that no new block was
    // seen in the measured second.
    for (const auto& f : all)
      std::printf("%-22s %-5s %8.1f %8.1f %8.1f %8.0f %8.0f %8.2f %6d %6d\n", f.program.c_str(),
                  std::string(vpc::processor_name(f.processor)).c_str(), f.step_pass_ms, f.idle_pass_ms, f.redraw_ms,
                  f.legend_ms, f.board_load_ms, f.title_block_ms, f.steps_held, f.steps_after);
    // The aims are printed for comparison only: missing them does not change the exit status.
    std::printf(
        "aims: pass 15 to 25 on slow 7.2 and about as long on fast; redraw 150 to 400 on slow 7.2;\n"
        "      legend 1.5 to 3 s on slow, about a third on fast; at most 1 step after release;\n"
        "      steps while held within 20 %% of each other\n");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pace_bench: %s\n", e.what());
    return 1;
  }
  return 0;
}
