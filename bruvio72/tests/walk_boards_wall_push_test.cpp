// Pushing against the walls in the real play with the shipped pictures: a hero in a short
// corridor walks to each end and pushes into the walls on every side, standing where each walk
// stops him (in line with his cell, or one step to its left); he is stopped before his picture
// reaches a wall, and every wall around him stays as drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bruvio72/files/board.h"
#include "bruvio72/tests/walk_boards_drive.h"
#include "bruvio72/tests/walk_boards_fixture.h"
#include "platform/pc.h"
#include "shared/tests/wall_pixels.h"

namespace bruvio72::walk {
namespace {

using namespace std::string_literals;

class WallPush : public InGameDirCopy<> {};

// The pixels of the wall cells of the first page's rows 1-3.
std::vector<int> wall_pixels() {
  return shared::testing::wall_pixels(3, [](int column, int row) { return cell(M.VAR_s, column, row) != " "; });
}

TEST_F(WallPush, EveryWallStopsTheHeroOnEverySideAndKeepsItsPixels) {
  struct Push {
    const char* side;
    std::string key;
    int presses;
    int J, K;  // where he stands afterwards
  };
  // From the start (3, 2) to the corridor's right end, where he stands in line with cell (4, 2),
  // and to its left end, where the walk stops him one step left of cell (2, 2).
  const Push pushes[] = {{"right", "\0M"s, 25, 136, 16}, {"up", "\0H"s, 6, 136, 16}, {"down", "\0P"s, 6, 136, 16},
                         {"left", "\0K"s, 45, 54, 16},   {"up", "\0H"s, 6, 54, 16},  {"down", "\0P"s, 6, 54, 16}};
  // Plain, stone, hot and icy walls and the pictures set in walls.
  for (const char* code : {"1", "A", "G", "F", "E", "S", "R", "P", "I", "C", "Z", "W"}) {
    HeadlessPlay play(1, 0);
    for (int row = 1; row <= 3; ++row)
      for (int column = 1; column <= 8; ++column) set_cell(M.VAR_s, column, row, code);
    for (int column = 2; column <= 4; ++column) set_cell(M.VAR_s, column, 2, " ");
    play.start();
    play.press("z");  // a key that moves nothing: the probes of the drawn window
    for (const Push& p : pushes) {
      SCOPED_TRACE("wall "s + code + ", pushed " + p.side + " from x " + std::to_string(play.hero().J));
      const std::vector<int> drawn = wall_pixels();
      for (int n = 0; n < p.presses; ++n) play.press(p.key);
      EXPECT_EQ(play.hero().J, p.J) << play.where();
      EXPECT_EQ(play.hero().K, p.K) << play.where();
      EXPECT_EQ(shared::testing::changed(drawn, wall_pixels()), 0) << "pixels of the walls changed";
    }
  }
}

}  // namespace
}  // namespace bruvio72::walk
