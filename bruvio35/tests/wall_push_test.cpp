// Pushing against the walls in the real play with the shipped pictures: a hero in a short
// corridor walks to each end and pushes into the walls on every side, standing where each walk
// stops him (in line with his cell, or one step to its left); he is stopped before his picture
// reaches a wall, and every wall of the window stays as drawn.
#include <string>
#include <vector>

#include "bruvio35/tests/play_fixture.h"
#include "platform/keyboard/keyboard.h"
#include "platform/pc.h"
#include "shared/tests/wall_pixels.h"

namespace bruvio35 {
namespace {

class WallPush : public testing::PlayTest {
 protected:
  // The pixels of every wall cell of the first page, the corridor's cells left out.
  std::vector<int> wall_pixels() {
    return shared::testing::wall_pixels(11, [&](int column, int row) { return at(column, row) != " "; });
  }
};

TEST_F(WallPush, EveryWallStopsTheHeroOnEverySideAndKeepsItsPixels) {
  struct Push {
    const char* side;
    char key;
    int presses;
    int J, K;  // where he stands afterwards
  };
  // From the start (3, 2) to the corridor's right end, where he stands in line with cell (4, 2),
  // and to its left end, where the walk stops him one step left of cell (2, 2).
  const Push pushes[] = {{"right", 'M', 25, 136, 16}, {"up", 'H', 6, 136, 16}, {"down", 'P', 6, 136, 16},
                         {"left", 'K', 45, 54, 16},   {"up", 'H', 6, 54, 16},  {"down", 'P', 6, 54, 16}};
  // Plain and stone walls and the dead creatures' slabs.
  for (const char* wall : {"1", "A", "8", "9"}) {
    walls_board();
    for (int x = 1; x <= shared::kBoardColumns; ++x)
      for (int y = 1; y <= shared::kBoardRows; ++y) put(x, y, wall);
    corridor(2, 2, 4);
    put(150, 20, " ");  // the creature, walled in far away
    new_game();
    game().RMOS_i = 150;
    game().CMOS_i = 20;
    game().RALOG_i = 1;  // no items from the generator
    redraw_and_capture();
    for (const Push& p : pushes) {
      SCOPED_TRACE(std::string("wall ") + wall + ", pushed " + p.side + " from x " + std::to_string(game().J_i));
      const std::vector<int> drawn = wall_pixels();
      for (int n = 0; n < p.presses; ++n) {
        vpc::Machine::current().keyboard().type(std::string(1, '\0') + p.key);
        ASSERT_NE(pass(game()), Flow::Leave);
      }
      EXPECT_EQ(game().J_i, p.J);
      EXPECT_EQ(game().K_i, p.K);
      EXPECT_EQ(shared::testing::changed(drawn, wall_pixels()), 0) << "pixels of the walls changed";
    }
  }
}

}  // namespace
}  // namespace bruvio35
