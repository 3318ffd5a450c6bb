// The pace the players feel, measured on the virtual clock with the games' own procedures in
// copies of the built game directories: every program that plays, on each machine it runs on.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/pace_copies.h"
#include "bench/pace_figures.h"

namespace bench {
namespace {

using vpc::Processor;

std::string name_of(const PaceFigures& f) {
  return f.program + " on the " + std::string(vpc::processor_name(f.processor)) + " machine";
}

class Pace : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!bench::GameCopies::built()) return;
    const bench::GameCopies copies;
    figures_ = new std::vector<PaceFigures>(bench::measure_pace_figures(copies.dirs()));
  }
  static void TearDownTestSuite() {
    delete figures_;
    figures_ = nullptr;
  }
  void SetUp() override {
    if (figures_ == nullptr) GTEST_SKIP() << "the game directories are not built";
  }
  static const std::vector<PaceFigures>& all() { return *figures_; }
  static const PaceFigures& of(const std::string& program, Processor processor) {
    for (const PaceFigures& f : all())
      if (f.program == program && f.processor == processor) return f;
    throw std::logic_error("no figures of " + program);
  }

 private:
  static inline std::vector<PaceFigures>* figures_ = nullptr;
};

TEST_F(Pace, PassAndRedrawOfEdition72OnTheSlowMachine) {
  const PaceFigures& f = of("7.2", Processor::Slow);
  EXPECT_GE(f.step_pass_ms, 15.0);
  EXPECT_LE(f.step_pass_ms, 25.0);
  EXPECT_GE(f.redraw_ms, 150.0);
  EXPECT_LE(f.redraw_ms, 400.0);
}

// On the fast machine the busy-wait of every pass brings the pass back to the slow machine's.
TEST_F(Pace, APassWithItsBusyWaitOnTheFastMachineTakesAboutASlowPass) {
  for (const char* program : {"7.2", "3.5"}) {
    const double slow = of(program, Processor::Slow).step_pass_ms;
    const double fast = of(program, Processor::Fast).step_pass_ms;
    EXPECT_GE(fast, slow * 0.8) << program;
    EXPECT_LE(fast, slow * 1.5) << program;
  }
}

// The legend stands while the board loads: long enough to be read on the slow machine, about a
// third of that on the fast one (where edition 7.2's start prompt joins it).
TEST_F(Pace, TheKeyLegendCanBeRead) {
  for (const PaceFigures& f : all()) {
    if (f.processor == Processor::Slow) {
      EXPECT_GE(f.legend_ms, 1500.0) << name_of(f);
      EXPECT_LE(f.legend_ms, 3000.0) << name_of(f);
    } else {
      EXPECT_GE(f.legend_ms, 300.0) << name_of(f);
      EXPECT_LE(f.legend_ms, 1000.0) << name_of(f);
    }
  }
}

// A held arrow walks the hero about as fast everywhere, and he stops when it is let go: the
// key buffer never fills with repeats that drain after the release.
TEST_F(Pace, AHeldArrowWalksAlikeEverywhereAndStopsOnRelease) {
  const auto [fewest, most] = std::minmax_element(
      all().begin(), all().end(), [](const auto& a, const auto& b) { return a.steps_held < b.steps_held; });
  EXPECT_GE(fewest->steps_held, 20) << name_of(*fewest);
  EXPECT_LE(most->steps_held, fewest->steps_held * 1.2) << name_of(*most) << " against " << name_of(*fewest);
  for (const PaceFigures& f : all()) EXPECT_LE(f.steps_after, 1) << name_of(f);
}

}  // namespace
}  // namespace bench
