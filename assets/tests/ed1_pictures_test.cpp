// The pictures of the first edition: each fits the buffer it is loaded into and the screen,
// and carries probe colours exactly where the hero's probes must meet walls, items and toilets.
#include <gtest/gtest.h>

#include <string>

#include "assets/tests/shipped_data.h"

using namespace assets_test;

namespace {

ShippedPicture ed1(const std::string& name) { return load_picture_in(GAME_DIR_1, name + ".grh"); }

const char* const kFigures[] = {"topo", "dto2",  "toinv", "dtinv", "t2",     "t2inv", "cc",    "ccinv",
                                "mt",   "mort",  "bt",    "bb",    "bopo",   "boinv", "b2inv", "b2",
                                "bbo2", "bbinv", "bcinv", "indig", "indi2",  "mor2",  "cac1",  "cac2",
                                "mof",  "mof2",  "avvel", "brdor", "brdor2", "sfor",  "sonn"};
const char* const kItems[] = {"riso", "pesce", "botti", "torta", "fungo", "frutta", "escr", "water"};
// The kill frames ("momor", "vmor") pass in a moment and may carry any colour.
const char* const kNoProbe[] = {"spaz", "most", "most2", "vech", "vech2", "momo2", "vmor2"};
const int kLaneColumns[] = {1, 3, 5, 36, 38, 39};

}  // namespace

TEST(Ed1Pictures, EachFitsItsBufferAndTheScreen) {
  struct Case {
    std::string name;
    std::size_t buffer_bytes;
    int max_width, max_height;
  };
  std::vector<Case> cases = {{"momor", 560, 40, 16},   {"vmor", 560, 40, 16},      {"brdor", 1000, 40, 16},
                             {"brdor2", 1000, 40, 16}, {"schema2", 8000, 338, 42}, {"brgra", 14600, 602, 197}};
  for (const char* n : kFigures) cases.push_back({n, 560, 40, 16});
  for (const char* n : kItems) cases.push_back({n, 560, 40, 16});
  for (const char* n : kNoProbe) cases.push_back({n, 560, 40, 16});
  for (const char* n : {"angs", "ang2", "ang3"}) cases.push_back({n, 560, 40, 16});
  for (const Case& c : cases) {
    const auto p = ed1(c.name);
    EXPECT_GT(p.data_bytes, 4u) << c.name;
    EXPECT_LE(p.data_bytes, c.buffer_bytes) << c.name;
    EXPECT_LE(p.width, c.max_width) << c.name;
    EXPECT_LE(p.height, c.max_height) << c.name;
  }
  // The high-score table pastes the immune hero through a buffer of 400 elements.
  EXPECT_LE(ed1("bbo2").data_bytes, 800u);
}

// The walls have the edge of every solid cell; the green wall, which kills when touched, that
// of the cells that act when touched, and pushes up and down meet its rows 12 and 7.
TEST(Ed1Pictures, WallsHaveTheWallEdge) {
  for (const char* name : {"angs", "ang2", "ang3"}) {
    const std::string n = name;
    EXPECT_EQ(wall_edge_fault(ed1(n), n == "ang3"), "") << name;
  }
  const auto green = ed1("ang3");
  for (int x = 12; x <= 20; x += 2) EXPECT_TRUE(sets_probe(green.at(x, 12))) << "touched pushing up, column " << x;
  for (int x = 17; x <= 25; x += 2) EXPECT_TRUE(sets_probe(green.at(x, 7))) << "touched pushing down, column " << x;
}

TEST(Ed1Pictures, ItemsStandOnATraySeenFromEverySide) {
  for (const char* name : kItems) {
    SCOPED_TRACE(name);
    const auto p = ed1(name);
    for (int x : kLaneColumns)
      for (int y = 0; y < 16; ++y) EXPECT_FALSE(sets_probe(p.at(x, y))) << x << "," << y;
    for (int x = 0; x < 40; ++x)
      for (int y : {0, 1, 15}) EXPECT_FALSE(sets_probe(p.at(x, y))) << x << "," << y;
    // The side probes meet the tray's row 14 (or 12 one step higher) at its first and last
    // columns, no later than anything above it; the probes from above and below meet it too.
    for (int x = 6; x <= 33; ++x)
      for (int y : {12, 13, 14}) EXPECT_TRUE(sets_probe(p.at(x, y))) << x << "," << y;
    for (int y = 2; y < 12; ++y)
      for (int x : {0, 2, 4, 34, 35, 37}) EXPECT_FALSE(sets_probe(p.at(x, y))) << x << "," << y;
  }
  const auto toilet = ed1("water");
  for (int x = 12; x <= 20; ++x)
    for (int y : {12, 14}) EXPECT_TRUE(sets_toilet_probe(toilet.at(x, y))) << x << "," << y;
}

TEST(Ed1Pictures, FloorCreaturesAndCorpsesCarryNoProbeColour) {
  for (const char* name : kNoProbe) {
    const auto p = ed1(name);
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) ASSERT_FALSE(sets_probe(p.at(x, y))) << name << " " << x << "," << y;
  }
}

TEST(Ed1Pictures, HeroPosesKeepATwoPixelBlankBorderSoAStepErasesTheOldFrame) {
  for (const char* name : kFigures) {
    const auto p = ed1(name);
    for (int x = 0; x < 40; ++x)
      for (int y = 0; y < 16; ++y)
        if (x < 2 || x > 37 || y < 2 || y > 13) { ASSERT_EQ(p.at(x, y), 0) << name << " " << x << "," << y; }
  }
}
