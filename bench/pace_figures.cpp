#include "bench/pace_figures.h"

#include <memory>
#include <tuple>

#include "bruvio/gioco.h"
#include "bruvio/procedures.h"
#include "bruvio35/gioco.h"
#include "bruvio35/procedures.h"
#include "bruvio72/play/gioco.h"
#include "bruvio72/procedures.h"
#include "platform/clock/clock.h"
#include "platform/keyboard/keyboard.h"
#include "platform/machine/machine.h"
#include "platform/pc.h"
#include "platform/screen/screen.h"
#include "shared/builtin_board.h"

namespace bench {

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
constexpr int64_t kNsPerMs = 1'000'000;
const std::string kRightArrow("\0M", 2);
constexpr int kHeldKeyHost = 1;

// Thrown by a watch to leave a procedure that never returns by itself (the title animation).
struct StopWatching {};

// A headless machine of its own, without a script, sound or window.
class Bench {
 public:
  explicit Bench(vpc::Processor processor) : machine_(settings()) { vpc::run_on(processor); }

  vpc::Machine& machine() { return machine_; }
  int64_t now_ns() { return machine_.clock().now_ns(); }
  double ms_since(int64_t start_ns) { return static_cast<double>(now_ns() - start_ns) / kNsPerMs; }

  // The animation paints one block "█" a turn: the blocks painted between 0.5 s and 1.5 s after
  // `title` starts give the time of one.
  template <class Title>
  double title_block_ms(Title title) {
    const int64_t start = now_ns();
    int first = -1;
    int last = -1;
    machine_.set_watch([&] {
      const int64_t t = now_ns() - start;
      if (first < 0 && t >= 500 * kNsPerMs) first = blocks_on_screen();
      if (t >= 1500 * kNsPerMs) {
        last = blocks_on_screen();
        throw StopWatching{};
      }
    });
    try {
      title();
    } catch (const StopWatching&) {}
    machine_.set_watch({});
    return last > first ? 1000.0 / (last - first) : 0;
  }

  // Watches the legend from now on: it is gone when its text leaves the screen or, when a
  // prompt is given, when the prompt joins it.
  void watch_legend(std::string legend, std::string prompt) {
    legend_shown_ns_ = now_ns();
    legend_gone_ns_ = -1;
    machine_.set_watch([this, legend = std::move(legend), prompt = std::move(prompt)] {
      if (legend_gone_ns_ >= 0) return;
      const vpc::Screen& screen = machine_.screen();
      if (!screen.shows_text(legend) || (!prompt.empty() && screen.shows_text(prompt))) legend_gone_ns_ = now_ns();
    });
  }
  double legend_ms() {
    machine_.set_watch({});
    return legend_gone_ns_ < 0 ? 0 : static_cast<double>(legend_gone_ns_ - legend_shown_ns_) / kNsPerMs;
  }

  // Holds the right arrow for kHoldMs, then lets it go for kAfterReleaseMs, running passes and
  // counting the passes that moved the hero. A pass that ends the game ends the count.
  template <class Pass, class Position>
  void hold_right_arrow(PaceFigures& f, Pass pass, Position position) {
    vpc::Keyboard& keyboard = machine_.keyboard();
    keyboard.clear();
    auto last = position();
    auto count_until = [&](int64_t end_ns, int& steps) {
      while (now_ns() < end_ns) {
        if (!pass()) return false;
        const auto here = position();
        if (here != last) ++steps;
        last = here;
      }
      return true;
    };
    keyboard.key_down(kRightArrow, kHeldKeyHost);
    const bool playing = count_until(now_ns() + static_cast<int64_t>(kHoldMs) * kNsPerMs, f.steps_held);
    keyboard.key_up(kHeldKeyHost);
    if (playing) count_until(now_ns() + static_cast<int64_t>(kAfterReleaseMs) * kNsPerMs, f.steps_after);
  }

  // Passes with a move key and without one, each averaged over kPasses.
  template <class Pass>
  void time_passes(PaceFigures& f, Pass pass) {
    int64_t start = now_ns();
    for (int n = 0; n < kPasses; ++n) pass();
    f.idle_pass_ms = ms_since(start) / kPasses;
    start = now_ns();
    for (int n = 0; n < kPasses; ++n) {
      machine_.keyboard().type("M");
      pass();
    }
    f.step_pass_ms = ms_since(start) / kPasses;
  }

 private:
  static vpc::Settings settings() {
    vpc::Settings s;
    s.headless = true;
    s.audio = "none";
    s.clock_start = "2024-03-01 12:00:00";
    return s;
  }
  int blocks_on_screen() {
    const std::string grid = machine_.screen().text_grid_utf8();
    int blocks = 0;
    for (std::size_t at = grid.find("█"); at != std::string::npos; at = grid.find("█", at + 1)) ++blocks;
    return blocks;
  }

  vpc::Machine machine_;
  int64_t legend_shown_ns_ = 0;
  int64_t legend_gone_ns_ = -1;
};

// The hero's row at the start, floor from his cell to the last column but one, so that a held
// arrow walks him on across the page edges.
template <class Board>
void open_the_start_row(Board& board) {
  for (int x = 3; x <= 195; ++x) board[static_cast<std::size_t>(x)][2] = " ";
}

const char* const kLegendText = "escludi audio";

// The play of edition 3.5 and of the first edition, as the figures below drive it.
struct Edition35 {
  using Game = bruvio35::Gioco;
  static std::unique_ptr<Game> make(bruvio35::Module35& m) {
    return std::make_unique<Game>(m.VAR_s, m.XX_f, m.YY_f, m.SCORE_i, m.PUNTI_i, m.UU_i, m.GE_i, m.EXTR_i, m.SOU_i,
                                  m.SBL_i);
  }
  static void set_up(Game& g) { bruvio35::set_up(g); }
  static bool pass(Game& g) { return bruvio35::pass(g) != bruvio35::Flow::Leave; }
  static void redraw(Game& g) { bruvio35::redraw_play_window(g); }
};

struct EditionFirst {
  using Game = bruvio::Gioco;
  static std::unique_ptr<Game> make(bruvio::Module1& m) {
    return std::make_unique<Game>(m.VAR_s, m.XX_f, m.YY_f, m.SCORE_i, m.PUNTI_i, m.UU_i, m.GE_i, m.EXTR_i, m.SOU_i);
  }
  static void set_up(Game& g) { bruvio::set_up(g); }
  static bool pass(Game& g) { return bruvio::pass(g) != bruvio::Flow::Death; }
  static void redraw(Game& g) { bruvio::redraw_window(g); }
};

// The older editions' play from the key legend on, measured alike: the board load, the set-up
// and first pass, the passes, one redraw of the window and the walk to the right.
template <typename Edition, typename Module>
void measure_older_play(Bench& bench, PaceFigures& f, Module& m) {
  m.SOU_i = 1;
  bench.watch_legend(kLegendText, "");
  int64_t start = bench.now_ns();
  shared::LETTURA(m.BASE_s, m.VAR_s, m.XX_f, m.YY_f, m.UU_i);
  f.board_load_ms = bench.ms_since(start);
  open_the_start_row(m.VAR_s);
  const auto g = Edition::make(m);
  Edition::set_up(*g);
  Edition::pass(*g);
  f.legend_ms = bench.legend_ms();

  bench.time_passes(f, [&g] { Edition::pass(*g); });
  start = bench.now_ns();
  Edition::redraw(*g);
  f.redraw_ms = bench.ms_since(start);

  bench.hold_right_arrow(
      f, [&g] { return Edition::pass(*g); }, [&g] { return std::tuple(g->J_i, g->K_i, g->IN_i, g->HH_i); });
}

}  // namespace

PaceFigures measure_72(const std::filesystem::path& dir, vpc::Processor processor) {
  using namespace bruvio72;
  InDirectory in_dir(dir);
  Bench bench(processor);
  const bool fast = processor == vpc::Processor::Fast;
  PaceFigures f{"7.2", processor};

  M = Module72{};
  M.RESE_i = 1;  // no credits page
  M.SOU_i = 1;   // sound off: the step tick would set the pace
  M.PROC_i = M.BEP2_i = fast ? 1 : 0;
  M.BEP_i = fast ? 600 : -30;
  f.title_block_ms = bench.title_block_ms([] { PRESENTA(M.BRUVIO_s, M.GE_i); });

  M.FILESCHE_s[1] = "schema";
  M.SCHEMI_i = 1;
  M.TIMAS_i = 1;
  M.SALVATA_i = 0;
  ATTESA();
  bench.watch_legend(kLegendText, fast ? "Premi un tasto per iniziare:" : "");
  int64_t start = bench.now_ns();
  LETTURA(M.BASE_s, M.VAR_s);
  f.board_load_ms = bench.ms_since(start);
  open_the_start_row(M.VAR_s);
  if (fast) bench.machine().keyboard().type(" ");  // the key the start prompt waits for
  Gioco g(M.AXX_i, M.AYY_i, M.SCORE_i, M.PUNTI_i, M.GE_i);
  set_up(g);
  g.GE_i = 2;
  pass(g);  // builds the play screen and draws the window
  f.legend_ms = bench.legend_ms();

  bench.time_passes(f, [&g] { pass(g); });
  g.CONTR_i = 0;
  start = bench.now_ns();
  VISUALIZZA(g.M_i, g.G_i, M.J_i, M.K_i, M.HH_i, M.IN_i, g.TELETR_i, g.RITORNO_i, g.CONTR_i, g.VVV_s, g.IMM_i,
             g.DOPPIO_i);
  f.redraw_ms = bench.ms_since(start);

  bench.hold_right_arrow(
      f, [&g] { return pass(g) != Flow::Leave; }, [] { return std::tuple(M.J_i, M.K_i, M.IN_i, M.HH_i); });
  return f;
}

PaceFigures measure_35(const std::filesystem::path& dir, vpc::Processor processor) {
  InDirectory in_dir(dir);
  Bench bench(processor);
  const bool fast = processor == vpc::Processor::Fast;
  PaceFigures f{"3.5", processor};

  bruvio35::M = bruvio35::Module35{};
  auto& m = bruvio35::M;
  m.RESE_i = 1;  // no credits page, no intro tunes
  m.BEP2_i = fast ? 1 : 0;
  m.BEP_i = fast ? 180 : -30;
  // m names the module state, a global: the title reaches it without a capture.
  auto title = [] { bruvio35::PRESENTA(m.TOPO_s, m.DTO_s, m.UU_i, m.GE_i, m.EXTR_i, m.SBL_i); };
  f.title_block_ms = bench.title_block_ms(title);

  bench.machine().keyboard().type("p");  // the level, then the key of the start prompt
  bench.machine().keyboard().type(" ");
  title();
  measure_older_play<Edition35>(bench, f, m);
  return f;
}

PaceFigures measure_first(const std::filesystem::path& dir, bool earlier_build) {
  InDirectory in_dir(dir);
  bruvio::set_build(earlier_build ? bruvio::Build::Earlier : bruvio::Build::Later);
  const vpc::Processor processor = earlier_build ? vpc::Processor::Slow : vpc::Processor::Fast;
  Bench bench(processor);
  PaceFigures f{earlier_build ? "first, earlier build" : "first, later build", processor};

  bruvio::M = bruvio::Module1{};
  auto& m = bruvio::M;
  auto title = [] { bruvio::PRESENTA(m.TOPO_s, m.DTO_s, m.UU_i, m.GE_i, m.EXTR_i); };
  f.title_block_ms = bench.title_block_ms(title);

  // The level, the play without the overview map, and the later build's closing key.
  for (const char* key : {"p", "s", " "}) bench.machine().keyboard().type(key);
  title();
  measure_older_play<EditionFirst>(bench, f, m);
  return f;
}

std::vector<PaceFigures> measure_pace_figures(const GameDirectories& dirs) {
  return {measure_72(dirs.ed72, vpc::Processor::Slow),
          measure_72(dirs.ed72, vpc::Processor::Fast),
          measure_35(dirs.ed35, vpc::Processor::Slow),
          measure_35(dirs.ed35, vpc::Processor::Fast),
          measure_first(dirs.first, false),
          measure_first(dirs.first, true)};
}

}  // namespace bench
