// Where the overview map loses a toilet's dot, for each side the toilet is met from: one or two
// pixels per side, each beside the others' places, so a row or column off by one shows here.
#include <set>
#include <utility>

#include "bruvio72/play/gioco.h"
#include "bruvio72/play/items.h"
#include "bruvio72/procedures.h"
#include "bruvio72/tests/play_helpers.h"
#include "bruvio72/tests/play_state.h"
#include "platform/pc.h"

namespace bruvio72 {
namespace {

using namespace testing;

class ToiletMap : public testing::NeedsTest {
 protected:
  void SetUp() override {
    NeedsTest::SetUp();
    hero_on_open_floor();  // at (3, 2)
  }
};

TEST_F(ToiletMap, EachSideClearsItsOwnPixels) {
  using Pixel = std::pair<int, int>;
  struct Case {
    int dx, dy;
    std::set<Pixel> cleared;
  };
  // The toilet's dot on the map is (2 * column + 300, row + 20) and the pixel right of it.
  const Case cases[] = {
      {1, 0, {{308, 22}}},
      {-1, 0, {{304, 22}}},
      {0, 1, {{306, 23}, {307, 23}}},
      {0, -1, {{306, 21}, {307, 21}}},
  };
  for (const Case& c : cases) {
    SetUp();
    Gioco& g = game();
    const int column = 3 + c.dx, row = 2 + c.dy;
    put_cell(column, row, "6");
    for (Probe* p : {&g.GIG8_i, &g.GIG6_i, &g.GIG12_i}) set_probe(*p, true);
    for (Probe* p : {&g.GIG10_i, &g.GIG29_i}) shared::set_probe_high(*p, true);
    g.MANG_i = 0;  // an empty stomach: the toilet goes
    for (int y = 19; y <= 25; ++y)
      for (int x = 300; x <= 312; ++x) vpc::pset(x, y, 12);
    toilet_hooks(g, c.dx, c.dy);
    EXPECT_EQ(cell_at(column, row), " ") << c.dx << "," << c.dy;
    for (int y = 19; y <= 25; ++y)
      for (int x = 300; x <= 312; ++x)
        EXPECT_EQ(vpc::point(x, y), c.cleared.count({x, y}) ? 0 : 12)
            << "move " << c.dx << "," << c.dy << " pixel " << x << "," << y;
  }
}

}  // namespace
}  // namespace bruvio72
