// Pushing against the walls in the real play with the shipped pictures: a hero in a short
// corridor walks to each end and pushes into the walls on every side, standing where each walk
// stops him (in line with his cell, or one step to its left); he is stopped before his picture
// reaches a wall, a blocked push costs no hunger, and every wall around him stays as drawn.
#include <string>
#include <vector>

#include "bruvio/procedures.h"
#include "bruvio/tests/play_fixture.h"
#include "shared/tests/wall_pixels.h"

namespace bruvio::testing {
namespace {

class WallPush : public PlayTest {
 protected:
  // The pixels of the wall cells of the first page's rows 1-3.
  std::vector<int> wall_pixels() {
    return shared::testing::wall_pixels(3, [&](int column, int row) { return at(column, row) != ' '; });
  }
};

TEST_F(WallPush, EveryWallStopsTheHeroOnEverySideAndKeepsItsPixels) {
  struct Push {
    const char* side;
    const std::string& key;
    int presses;
    int J, K;      // where he stands afterwards
    bool blocked;  // every press of the push is stopped
  };
  // From the start (3, 2) to the corridor's right end, where he stands in line with cell (4, 2),
  // and to its left end, where the walk stops him one step left of cell (2, 2).
  const Push pushes[] = {{"right", kRight, 25, 136, 16, false}, {"up", kUp, 6, 136, 16, true},
                         {"down", kDown, 6, 136, 16, true},     {"left", kLeft, 45, 54, 16, false},
                         {"up", kUp, 6, 54, 16, true},          {"down", kDown, 6, 54, 16, true}};
  for (char wall : {'1', 'A'}) {
    for (int row = 1; row <= 3; ++row)
      for (int column = 1; column <= 8; ++column) put(column, row, wall);
    for (int column = 2; column <= 4; ++column) put(column, 2, ' ');
    new_game();
    run("", 1);   // the window drawn, after this pass took its probes
    run("z", 1);  // a key that moves nothing: the probes of the drawn window
    for (const Push& p : pushes) {
      SCOPED_TRACE(std::string("wall ") + wall + ", pushed " + p.side + " from x " + std::to_string(g().J_i));
      const std::vector<int> drawn = wall_pixels();
      const int hunger = g().FAME_i;
      ASSERT_EQ(run(p.key, p.presses), Flow::EndPass);
      EXPECT_EQ(g().J_i, p.J);
      EXPECT_EQ(g().K_i, p.K);
      if (p.blocked) { EXPECT_EQ(g().FAME_i, hunger) << "a blocked push cost hunger"; }
      EXPECT_EQ(shared::testing::changed(drawn, wall_pixels()), 0) << "pixels of the walls changed";
    }
  }
}

}  // namespace
}  // namespace bruvio::testing
