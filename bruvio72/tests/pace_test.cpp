// The pace of the play on the slow setting, measured on the virtual clock with the game's own
// pass and window redraw in the small game directory of the tests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bruvio72/bench/pace_figures.h"
#include "bruvio72/tests/fixtures/game_dir.h"

namespace bruvio72 {
namespace {

TEST(Pace, PassAndRedrawOfThePlayOnTheSlowSetting) {
  std::string pattern = (std::filesystem::temp_directory_path() / "bruvio72_pace_XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path dir = pattern;
  fixtures::write_game_dir(dir);
  const bench::PaceFigures figures = bench::measure_pace_figures(dir);
  std::filesystem::remove_all(dir);
  EXPECT_GE(figures.step_pass_ms, 15.0);
  EXPECT_LE(figures.step_pass_ms, 25.0);
  EXPECT_GE(figures.redraw_ms, 150.0);
  EXPECT_LE(figures.redraw_ms, 400.0);
}

}  // namespace
}  // namespace bruvio72
