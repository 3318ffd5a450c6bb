// Pushing against the walls in the real play with the shipped pictures: a hero boxed in at the
// start is stopped at once on every side he cannot go, and the wall stays as drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bruvio72/files/board.h"
#include "bruvio72/tests/walk_boards_drive.h"
#include "bruvio72/tests/walk_boards_fixture.h"
#include "platform/pc.h"

namespace bruvio72::walk {
namespace {

using namespace std::string_literals;

class WallPush : public InGameDirCopy<> {};

// The pixels of the window cell that shows board cell (column, row) of the first page.
std::vector<int> cell_pixels(Cell c) {
  std::vector<int> pixels;
  for (int y = 16 * (c.row - 1); y < 16 * c.row; ++y)
    for (int x = 15 + 40 * (c.column - 1); x < 15 + 40 * c.column; ++x) pixels.push_back(vpc::point(x, y));
  return pixels;
}

TEST_F(WallPush, UpAndDownAreStoppedAtOnceAndTheWallStaysWhole) {
  struct Push {
    const char* name;
    std::string key;
    Cell wall;
  };
  const Push pushes[] = {{"up", "\0H"s, {3, 1}}, {"down", "\0P"s, {3, 3}}};
  // Plain, stone, hot and icy walls and the pictures set in walls.
  for (const char* code : {"1", "A", "G", "F", "E", "S", "R", "P", "I", "C", "Z", "W"}) {
    for (const Push& p : pushes) {
      SCOPED_TRACE(std::string("wall ") + code + ", pushed " + p.name);
      HeadlessPlay play(1, 0);
      for (Cell c : {Cell{3, 1}, Cell{3, 3}, Cell{2, 2}, Cell{4, 2}}) set_cell(M.VAR_s, c.column, c.row, code);
      play.start();
      play.press("z");  // a key that moves nothing: the probes of the drawn window
      const std::vector<int> drawn = cell_pixels(p.wall);
      for (int n = 0; n < 6; ++n) play.press(p.key);
      EXPECT_EQ(play.hero().K, 16) << "walked into the wall, at " << play.where();
      EXPECT_EQ(cell_pixels(p.wall), drawn) << "the wall's picture was broken";
    }
  }
}

}  // namespace
}  // namespace bruvio72::walk
