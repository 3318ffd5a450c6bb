// The cell and hero pictures carry probe colours exactly where the hero's probes must see
// them, and none where he must walk past: checked pixel by pixel and by walking a hero's
// probes through small scenes drawn with the shipped pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

#include "assets/tests/shipped_data.h"

using namespace assets_test;

namespace {

const char* const kSolid[] = {"angs3",  "ang2",   "ang3",  "mucal",  "mughia", "entra", "schele", "telrot", "peschel",
                              "risvec", "watvec", "morte", "perico", "mudes",  "musin", "mugiu",  "musu",   "grides",
                              "grisin", "grigiu", "grisu", "vieta",  "teler",  "usci2", "telet2"};
const char* const kItems[] = {"fungobuo", "torta",   "riso2",  "pesce", "botti",   "medici", "escr",  "escr2", "fungo",
                              "frutta",   "verdura", "formag", "pasta", "moutai",  "pacco",  "momo2", "vmor2", "vmorv",
                              "momorv",   "puli1",   "puli2",  "bomba", "rirosso", "latte",  "water2"};
// Cells that act when touched.
const char* const kTouched[] = {"ang3", "teler", "usci2", "telet2"};

bool touched(const std::string& name) {
  for (const char* n : kTouched)
    if (name == n) return true;
  return false;
}

}  // namespace

TEST(ProbeColours, SolidCellsHaveTheWallEdge) {
  for (const char* name : kSolid)
    EXPECT_EQ(wall_edge_fault(load_picture(std::string(name) + ".grh"), touched(name)), "") << name;
}

// The items leave the lanes of a hero walking past them clear, and keep row 14 dark, so that a
// hero walks up to them.
TEST(ProbeColours, ItemsLeaveTheirNeighboursLanesClear) {
  for (const char* name : kItems) {
    const auto p = load_picture(std::string(name) + ".grh");
    for (int x = 0; x < 40; ++x)
      for (int y : {0, 1, 14, 15}) EXPECT_FALSE(sets_probe(p.at(x, y))) << name << " " << x << "," << y;
    for (int x : {1, 3, 5, 36, 38, 39})
      for (int y = 0; y < 16; ++y) EXPECT_FALSE(sets_probe(p.at(x, y))) << name << " " << x << "," << y;
  }
}

// An aligned hero's side touch probe meets row 14 of the cell beside him where he is stopped:
// column 3 when he moves right, column 36 when he moves left. From below only a push up, which
// meets row 12, touches the cell.
TEST(ProbeColours, CellsTouchedFromTheSideAtRowFourteenAndFromBelowOnlyByAPush) {
  for (const char* name : kTouched) {
    SCOPED_TRACE(name);
    const auto p = load_picture(std::string(name) + ".grh");
    EXPECT_TRUE(sets_probe(p.at(3, 14))) << "touched moving right";
    EXPECT_TRUE(sets_probe(p.at(36, 14))) << "touched moving left";
    for (int x = 12; x <= 20; x += 2) EXPECT_TRUE(sets_probe(p.at(x, 12))) << "touched pushing up, column " << x;
  }
}

TEST(ProbeColours, ItemsAreSeenByTheTakeProbesOfEveryMove) {
  for (const char* name : kItems) {
    SCOPED_TRACE(name);
    const auto p = load_picture(std::string(name) + ".grh");
    // clang-format off
    auto first = [&](int y) { for (int x = 0; x < 40; ++x) if (sets_probe(p.at(x, y))) return x; return 99; };
    auto last = [&](int y) { for (int x = 39; x >= 0; --x) if (sets_probe(p.at(x, y))) return x; return -1; };
    // clang-format on
    // From the side, in the aligned row the take probe (row 6) meets the item no later than
    // the blocking probe (row 2), and near enough to the edge that the cell ahead is right.
    EXPECT_LE(first(6), 13);
    EXPECT_LE(first(6), first(2));
    EXPECT_GE(last(6), 26);
    EXPECT_GE(last(6), last(2));
    // From above: the downward probe meets row 7 at columns 17-25; from below the upward
    // probes meet row 12 or 13 at columns 12-20.
    for (int x = 17; x <= 25; ++x) EXPECT_TRUE(sets_probe(p.at(x, 7))) << "row 7 column " << x;
    for (int x = 12; x <= 20; ++x)
      EXPECT_TRUE(sets_probe(p.at(x, 12)) || sets_probe(p.at(x, 13))) << "rows 12-13 column " << x;
  }
}

TEST(ProbeColours, ToiletIsSeenByTheUpwardToiletProbes) {
  const auto p = load_picture("water2.grh");
  for (int x = 12; x <= 20; ++x) {
    EXPECT_TRUE(sets_toilet_probe(p.at(x, 12))) << "empty-stomach probe, column " << x;
    EXPECT_TRUE(sets_toilet_probe(p.at(x, 15))) << "use probe, column " << x;
  }
}

TEST(ProbeColours, BlankCellFloorFireAndCreaturesCarryNone) {
  for (const char* name : {"spaz", "spaz2", "fuoco", "most", "most2", "vech", "vech2"}) {
    const auto p = load_picture(std::string(name) + ".grh");
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) ASSERT_FALSE(sets_probe(p.at(x, y))) << name << " " << x << "," << y;
  }
}

TEST(ProbeColours, HeroPicturesEraseTheirTrailAndKeepTheInnerProbeDark) {
  const char* poses[] = {"topo",    "t2",      "bopo",  "b2",      "toinv",   "t2inv",   "boinv",  "b2inv",
                         "dto2",    "dtinv",   "bbo2",  "bbinv",   "cc",      "bb",      "ccinv",  "bcinv",
                         "mt",      "bt",      "avvel", "avvelim", "sfor",    "sforimm", "cac1",   "cac2",
                         "cac1imm", "cac2imm", "sonn",  "brdor",   "brdorma", "brdor2",  "brdorm2"};
  for (const char* name : poses) {
    const auto p = load_picture(std::string(name) + ".grh");
    for (int x = 0; x < 40; ++x)
      for (int y = 0; y < 16; ++y)
        if (x < 2 || x > 37 || y < 2 || y > 13) { ASSERT_EQ(p.at(x, y), 0) << name << " " << x << "," << y; }
    // After a vertical step the probe at (J+20, K+10) still reads the old frame here.
    for (int y : {8, 10, 12}) EXPECT_FALSE(sets_probe(p.at(20, y))) << name << " 20," << y;
  }
}

// ---- walking the probes through small scenes ---------------------------------------------

namespace {

// A play window drawn from cell codes with the shipped pictures; cells at x = 15 + 40c, y = 16r.
class Scene {
 public:
  explicit Scene(const std::vector<std::string>& rows) : screen_(640 * 200, 0) {
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
      for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
        const char code = rows[r][c];
        if (code == ' ') continue;
        const auto& pic = picture(code);
        for (int y = 0; y < 16; ++y)
          for (int x = 0; x < 40; ++x)
            screen_[static_cast<std::size_t>((16 * r + y) * 640 + 15 + 40 * c + x)] =
                static_cast<uint8_t>(pic.at(x, y));
      }
  }
  bool probe(int x, int y) const {
    if (x < 0 || y < 0 || x >= 640 || y >= 200) return false;
    return sets_probe(screen_[static_cast<std::size_t>(y * 640 + x)]);
  }
  // The blocking probes of a move at hero position (j, k).
  bool blocked(int j, int k, char dir) const {
    switch (dir) {
      case 'M': return probe(j + 42, k + 2) || probe(j + 42, k + 14) || probe(j + 42, k) || probe(j + 42, k + 16);
      case 'K': return probe(j - 3, k + 2) || probe(j - 3, k + 14) || probe(j - 3, k) || probe(j - 3, k + 16);
      case 'P': return probe(j + 2, k + 18) || probe(j + 38, k + 18) || probe(j - 1, k + 18) || probe(j + 40, k + 18);
      default: return probe(j + 2, k - 2) || probe(j + 38, k - 2) || probe(j - 1, k - 2) || probe(j + 40, k - 2);
    }
  }
  // Steps of 2 pixels until blocked (at most `limit` steps); returns the steps made.
  int walk(int& j, int& k, char dir, int limit = 200) const {
    int steps = 0;
    while (steps < limit && !blocked(j, k, dir)) {
      j += dir == 'M' ? 2 : dir == 'K' ? -2 : 0;
      k += dir == 'P' ? 2 : dir == 'H' ? -2 : 0;
      ++steps;
    }
    return steps;
  }

 private:
  static const ShippedPicture& picture(char code) {
    static std::map<char, ShippedPicture> cache;
    static const std::map<char, std::string> names = {{'1', "angs3"},  {'A', "ang2"},  {'B', "ang3"},  {'G', "mucal"},
                                                      {'F', "mughia"}, {'D', "mudes"}, {'Z', "morte"}, {'T', "teler"},
                                                      {'2', "riso2"},  {'6', "water2"}};
    auto it = cache.find(code);
    if (it == cache.end()) it = cache.emplace(code, load_picture(names.at(code) + ".grh")).first;
    return it->second;
  }
  std::vector<uint8_t> screen_;
};

std::vector<std::string> with_wall(std::vector<std::string> rows, char wall) {
  for (auto& r : rows)
    for (auto& ch : r)
      if (ch == '1') ch = wall;
  return rows;
}

}  // namespace

TEST(ProbeWalk, VerticalCorridorIsOpenAtTwoColumnsAndClosedAtItsEnds) {
  // A corridor down window column 2, rows 1-4, walls on both sides and at both ends.
  const std::vector<std::string> plan = {"1111", "1 11", "1 11", "1 11", "1 11", "1111"};
  for (char wall : {'1', 'A', 'B', 'G', 'F', 'D', 'Z'}) {
    const Scene scene(with_wall(plan, wall));
    for (int a : {-1, 1}) {
      SCOPED_TRACE(std::string("wall ") + wall + " column offset " + std::to_string(a));
      int j = 55 + a, k = 32;
      scene.walk(j, k, 'P');
      EXPECT_EQ(k, 64) << "stops aligned on the last row";
      scene.walk(j, k, 'H');
      if (wall == 'B') {
        EXPECT_TRUE(k == 14 || k == 16) << "stops at the first row, k=" << k;  // a push there kills
      } else {
        EXPECT_EQ(k, 16) << "stops at the first row, his picture below the wall's";
      }
    }
  }
}

TEST(ProbeWalk, HorizontalCorridorIsOpenInItsRowAndClosedAtItsEnds) {
  const std::vector<std::string> plan = {"111111", "1    1", "111111"};
  for (char wall : {'1', 'A', 'B', 'G', 'F', 'Z'}) {
    SCOPED_TRACE(std::string("wall ") + wall);
    const Scene scene(with_wall(plan, wall));
    int j = 56, k = 16;
    scene.walk(j, k, 'M');
    EXPECT_EQ(j, 175 + 1) << "stops in the last cell, ready to turn";
    scene.walk(j, k, 'K');
    EXPECT_EQ(j, 55 - 1);
    // Two pixels up, half a step into a branch, his side probes meet the sills of the walls
    // above past the lanes: he turns only from the row itself, and never slides along under a
    // wall's edge.
    if (wall == 'B') continue;  // touched there: the green wall kills
    for (char dir : {'M', 'K'}) {
      int jj = 96, kk = 14;
      EXPECT_LE(scene.walk(jj, kk, dir), 2) << dir;
    }
  }
}

TEST(ProbeWalk, TurningAtAJunctionWorksFromWhereTheHeroStops) {
  // A corridor along row 1 with a branch down column 3 and a dead end at column 4.
  const Scene scene({"111111", "1    1", "111 11", "111 11", "111111"});
  int j = 56, k = 16;
  scene.walk(j, k, 'M');
  EXPECT_EQ(j, 175 + 1);
  scene.walk(j, k, 'K', 20);  // back one cell to the branch, 40 pixels
  EXPECT_EQ(j, 135 + 1);
  scene.walk(j, k, 'P');
  EXPECT_EQ(k, 48);
}
