// Pushing against a wall in the real play with the shipped pictures: the hero stays where he
// is, grows no hungrier, and the wall stays as drawn.
#include <vector>

#include "bruvio/procedures.h"
#include "bruvio/tests/play_fixture.h"

namespace bruvio::testing {
namespace {

class WallPush : public PlayTest {
 protected:
  // The hero at the start (3, 2), boxed in by `wall` above, below and on both sides.
  void box_hero_in(char wall) {
    for (auto [c, r] : {std::pair{3, 1}, {3, 3}, {2, 2}, {4, 2}}) put(c, r, wall);
    run("", 1);   // the window drawn, after this pass took its probes
    run("z", 1);  // a key that moves nothing: the probes of the drawn window
  }
  // The pixels of the window cell that shows board cell (column, row) of the first page.
  std::vector<int> cell_pixels(int column, int row) {
    std::vector<int> pixels;
    for (int y = 16 * (row - 1); y < 16 * row; ++y)
      for (int x = 15 + 40 * (column - 1); x < 15 + 40 * column; ++x) pixels.push_back(vpc::point(x, y));
    return pixels;
  }
};

TEST_F(WallPush, UpAndDownAreStoppedAtOnceAndTheWallStaysWhole) {
  struct Push {
    const std::string& key;
    int column, row;  // the wall pushed against
  };
  const Push pushes[] = {{kUp, 3, 1}, {kDown, 3, 3}};
  for (char wall : {'1', 'A'}) {
    for (const Push& p : pushes) {
      SCOPED_TRACE(std::string("wall ") + wall + (p.key == kUp ? " above" : " below"));
      box_hero_in(wall);
      const std::vector<int> drawn = cell_pixels(p.column, p.row);
      const int hunger = g().FAME_i;
      ASSERT_EQ(run(p.key, 6), Flow::EndPass);
      EXPECT_EQ(g().K_i, 16) << "walked into the wall";
      EXPECT_EQ(g().FAME_i, hunger) << "a blocked push cost hunger";
      EXPECT_EQ(cell_pixels(p.column, p.row), drawn) << "the wall's picture was broken";
    }
  }
}

}  // namespace
}  // namespace bruvio::testing
