// The pace of the play on the slow setting, measured on the virtual clock with the game's own
// pass and window redraw on board 1, in a copy of the built game directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bruvio72/bench/pace_figures.h"
#include "platform/tests/temp_dir_fixture.h"

namespace bruvio72 {
namespace {

TEST(Pace, PassAndRedrawOfThePlayOnTheSlowSetting) {
  const std::filesystem::path built = BRUVIO72_GAME_DIR;
  if (!std::filesystem::exists(built / "schema.dt")) GTEST_SKIP() << "the game directory is not built";
  const std::filesystem::path copy = vpc::testing::make_temporary_directory("bruvio72_pace");
  std::filesystem::copy(built, copy, std::filesystem::copy_options::recursive |
                                         std::filesystem::copy_options::overwrite_existing);
  const bench::PaceFigures figures = bench::measure_pace_figures(copy);
  std::filesystem::remove_all(copy);
  EXPECT_GE(figures.step_pass_ms, 15.0);
  EXPECT_LE(figures.step_pass_ms, 25.0);
  EXPECT_GE(figures.redraw_ms, 150.0);
  EXPECT_LE(figures.redraw_ms, 400.0);
}

}  // namespace
}  // namespace bruvio72
