/*
 * Runs board 1 on a headless machine and reads that machine's virtual clock around idle passes,
 * stepping passes and one window redraw. The board is read into the global M before the Gioco is
 * built from its fields, and one untimed pass comes first so that building the screen stays out of
 * the averages. The timings follow one another on the same game, so each starts from the state the
 * previous one left.
 */
#include "bruvio72/bench/pace_figures.h"

#include "bruvio72/gioco.h"
#include "bruvio72/procedures.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/machine.h"

namespace bruvio72::bench {

namespace {

// Restores the current directory when the measurement ends.
class InDirectory {
 public:
  explicit InDirectory(const std::filesystem::path& dir) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  ~InDirectory() { std::filesystem::current_path(previous_); }
  InDirectory(const InDirectory&) = delete;
  InDirectory& operator=(const InDirectory&) = delete;

 private:
  std::filesystem::path previous_;
};

constexpr int kPasses = 10;

}  // namespace

PaceFigures measure_pace_figures(const std::filesystem::path& dir) {
  // Declared first and so destroyed last: the old directory comes back after the game and the
  // machine are gone, also when something throws.
  InDirectory in_dir(dir);
  vpc::Settings settings;
  settings.headless = true;
  settings.audio = "none";
  settings.clock_start = "2024-03-01 12:00:00";
  vpc::Machine machine(settings);
  auto now_ms = [&machine] { return static_cast<double>(machine.clock().now_ns()) / 1e6; };

  M = Module72{};
  M.FILESCHE_s[1] = "schema";
  M.SCHEMI_i = 1;
  M.TIMAS_i = 1;
  M.SOU_i = 1;  // sound off: the step tick would set the pace
  LETTURA(M.BASE_s, M.VAR_s);
  Gioco g(M.VAR_s, M.AXX_i, M.AYY_i, M.SCORE_i, M.PUNTI_i, M.GE_i);
  set_up(g);
  g.GE_i = 2;
  pass(g);  // builds the play screen and draws the window

  PaceFigures figures;
  double start = now_ms();
  for (int n = 0; n < kPasses; ++n) pass(g);
  figures.idle_pass_ms = (now_ms() - start) / kPasses;

  start = now_ms();
  for (int n = 0; n < kPasses; ++n) {
    // One key is queued before each pass, so the ten keys are spread over the ten timed passes.
    machine.keyboard().type("M");
    pass(g);
  }
  figures.step_pass_ms = (now_ms() - start) / kPasses;

  g.CONTR_i = 0;
  start = now_ms();
  VISUALIZZA(g.M_i, g.G_i, M.J_i, M.K_i, M.HH_i, M.IN_i, g.TELETR_i, g.RITORNO_i, g.CONTR_i, g.VVV_s, g.IMM_i,
             g.DOPPIO_i);
  figures.redraw_ms = now_ms() - start;
  return figures;
}

}  // namespace bruvio72::bench
