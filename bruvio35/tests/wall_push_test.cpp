// Pushing against a wall in the real play with the shipped pictures: a hero boxed in at the
// start is stopped at once above and below, and the wall stays as drawn.
#include <string>
#include <vector>

#include "bruvio35/tests/play_fixture.h"
#include "platform/keyboard.h"
#include "platform/pc.h"

namespace bruvio35 {
namespace {

using WallPush = testing::PlayTest;

// The pixels of the window cell that shows board cell (column, row) of the first page.
std::vector<int> cell_pixels(int column, int row) {
  std::vector<int> pixels;
  for (int y = 16 * (row - 1); y < 16 * row; ++y)
    for (int x = 15 + 40 * (column - 1); x < 15 + 40 * column; ++x) pixels.push_back(vpc::point(x, y));
  return pixels;
}

TEST_F(WallPush, UpAndDownAreStoppedAtOnceAndTheWallStaysWhole) {
  struct Push {
    char key;
    int column, row;  // the wall pushed against
  };
  const Push pushes[] = {{'H', 3, 1}, {'P', 3, 3}};
  for (const char* wall : {"1", "A"}) {
    for (const Push& p : pushes) {
      SCOPED_TRACE(std::string("wall ") + wall + ", key " + p.key);
      new_game();
      walls_board();
      put(3, 2, " ");  // the start, boxed in
      for (auto [c, r] : {std::pair{3, 1}, {3, 3}, {2, 2}, {4, 2}}) put(c, r, wall);
      put(150, 20, " ");  // the creature, walled in far away
      game().RMOS_i = 150;
      game().CMOS_i = 20;
      game().RALOG_i = 1;  // no items from the generator
      redraw_and_capture();
      const std::vector<int> drawn = cell_pixels(p.column, p.row);
      for (int n = 0; n < 6; ++n) {
        vpc::Machine::current().keyboard().type(std::string(1, '\0') + p.key);
        ASSERT_NE(pass(game()), Flow::Leave);
      }
      EXPECT_EQ(game().K_i, 16) << "walked into the wall";
      EXPECT_EQ(cell_pixels(p.column, p.row), drawn) << "the wall's picture was broken";
    }
  }
}

}  // namespace
}  // namespace bruvio35
