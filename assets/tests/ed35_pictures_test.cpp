// The play pictures of edition 3.5: each fits its buffer and the play window, and carries probe
// colours where the hero's probes must meet walls, items and toilets, and none elsewhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "assets/tests/shipped_data.h"
#include "shared/builtin_board.h"

namespace {

using assets_test::sets_probe;
using assets_test::sets_toilet_probe;
using assets_test::ShippedPicture;

ShippedPicture load35(const std::string& name) {
  std::ifstream in(std::filesystem::path(GAME_DIR_35) / name, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  ShippedPicture p;
  const auto data = vpc::memory_image_data(bytes);
  p.data_bytes = data.size();
  p.words = vpc::words_from_bytes(data);
  p.format = vpc::BlockFormat::sixteen_colours();
  p.width = vpc::block_width(p.words, p.format);
  p.height = vpc::block_height(p.words);
  return p;
}

struct Buffer {
  const char* name;
  int elements;
};

// Every picture of the play with the buffer it is loaded into.
constexpr Buffer kBuffers[] = {
    {"angs", 280},   {"topo", 280},   {"dto2", 280},    {"toinv", 280},    {"dtinv", 280}, {"t2", 280},
    {"t2inv", 280},  {"riso", 280},   {"pasta", 580},   {"spaz", 280},     {"cc", 280},    {"ccinv", 280},
    {"mt", 280},     {"pesce", 580},  {"most", 280},    {"most2", 280},    {"mort", 280},  {"botti", 280},
    {"medici", 580}, {"moutai", 580}, {"pacco", 580},   {"bt", 280},       {"bb", 280},    {"bopo", 280},
    {"boinv", 280},  {"b2inv", 280},  {"b2", 280},      {"bbo2", 280},     {"bbinv", 280}, {"bcinv", 280},
    {"momor", 280},  {"momo2", 280},  {"indig", 280},   {"indi2", 280},    {"water", 280}, {"mor2", 280},
    {"cac1", 280},   {"cac2", 280},   {"cac1imm", 580}, {"cac2imm", 580},  {"vech", 280},  {"vech2", 280},
    {"vmor", 280},   {"vmor2", 280},  {"torta", 280},   {"ang2", 280},     {"ang3", 280},  {"mof", 280},
    {"mof2", 280},   {"escr", 280},   {"fungo", 580},   {"fungobuo", 580}, {"avvel", 280}, {"brdor", 500},
    {"brdor2", 500}, {"frutta", 280}, {"verdura", 580}, {"sfor", 280},     {"sonn", 280},  {"sforimm", 580},
    {"ubri", 580},   {"ubri2", 580},
};

const char* const kItems[] = {"riso",  "pasta", "pesce", "botti",    "medici", "moutai", "pacco",
                              "torta", "escr",  "fungo", "fungobuo", "frutta", "verdura"};
const char* const kSolid[] = {"angs", "ang2", "ang3", "momo2", "vmor2"};

TEST(Ed35Pictures, EachFitsItsBufferAndIsOneCellLarge) {
  for (const Buffer& b : kBuffers) {
    SCOPED_TRACE(b.name);
    const auto p = load35(std::string(b.name) + ".grh");
    EXPECT_LE(p.data_bytes, static_cast<std::size_t>(2 * b.elements));
    EXPECT_EQ(p.data_bytes, p.format.block_bytes(p.width, p.height));
    EXPECT_EQ(p.width, 40);
    EXPECT_EQ(p.height, 16);
  }
  const auto map = load35("schema2.grh");
  EXPECT_LE(map.data_bytes, 2u * 4000u);
  EXPECT_LE(302 + map.width, 640);
  EXPECT_LE(21 + map.height, 200);
}

TEST(Ed35Pictures, OverviewMapShowsTheBuiltInBoardsWalls) {
  const auto map = load35("schema2.grh");
  for (int r = 1; r <= 33; ++r)
    for (int c = 1; c <= 169; ++c) {
      const bool wall = shared::kBuiltinRows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] == '1';
      ASSERT_EQ(map.at(2 * c - 2, r - 1), wall ? 7 : 0) << "cell " << c << "," << r;
    }
}

TEST(Ed35Pictures, ItemsAreSeenFirstByTheTakeProbeOfEverySide) {
  for (const char* name : kItems) {
    SCOPED_TRACE(name);
    const auto p = load35(std::string(name) + ".grh");
    // clang-format off
    auto first = [&](int y) { for (int x = 0; x < 40; ++x) if (sets_probe(p.at(x, y))) return x; return 99; };
    auto last = [&](int y) { for (int x = 39; x >= 0; --x) if (sets_probe(p.at(x, y))) return x; return -1; };
    // clang-format on
    // From the side the probe at the hero's row 14 (row 12 when he stands 2 pixels high) meets
    // the item before the blocking probes of rows 0 and 2, and near enough to its edge that the
    // hero's cell is still the one beside it.
    for (int y : {12, 13, 14}) {
      EXPECT_LE(first(y), 13) << "row " << y;
      EXPECT_GE(last(y), 26) << "row " << y;
    }
    EXPECT_LE(first(14), first(2));
    EXPECT_LE(first(12), first(14));
    EXPECT_GE(last(14), last(2));
    EXPECT_GE(last(12), last(14));
    for (int x = 0; x < 40; ++x) EXPECT_FALSE(sets_probe(p.at(x, 0))) << "row 0 column " << x;
    // From above the probe meets row 7 at columns 17-25; from below row 12 at columns 12-20.
    for (int x = 17; x <= 25; ++x) EXPECT_TRUE(sets_probe(p.at(x, 7))) << "row 7 column " << x;
    for (int x = 12; x <= 20; ++x) EXPECT_TRUE(sets_probe(p.at(x, 12))) << "row 12 column " << x;
    // The lanes of a hero walking past in the next column stay clear.
    for (int x : {1, 3, 5, 36, 38, 39})
      for (int y = 0; y < 16; ++y) EXPECT_FALSE(sets_probe(p.at(x, y))) << x << "," << y;
  }
}

TEST(Ed35Pictures, ToiletIsFoundFromEverySide) {
  const auto p = load35("water.grh");
  for (int x = 6; x <= 33; ++x)
    for (int y : {12, 13, 14}) {
      EXPECT_TRUE(sets_probe(p.at(x, y))) << x << "," << y;
      EXPECT_TRUE(sets_toilet_probe(p.at(x, y))) << x << "," << y;
    }
  for (int x = 17; x <= 25; ++x) EXPECT_TRUE(sets_probe(p.at(x, 7))) << "row 7 column " << x;
}

// The walls and the dead creatures' slabs have the edge of every solid cell; the green wall,
// which kills when touched, that of the cells that act when touched, and a push down meets its
// row 7.
TEST(Ed35Pictures, WallsAndDeadCreaturesHaveTheWallEdge) {
  for (const char* name : kSolid) {
    const std::string n = name;
    EXPECT_EQ(assets_test::wall_edge_fault(load35(n + ".grh"), n == "ang3"), "") << name;
  }
  const auto green = load35("ang3.grh");
  for (int x = 17; x <= 25; x += 2) EXPECT_TRUE(sets_probe(green.at(x, 7))) << "touched pushing down, column " << x;
  for (int x = 12; x <= 20; x += 2) EXPECT_TRUE(sets_probe(green.at(x, 12))) << "touched pushing up, column " << x;
}

TEST(Ed35Pictures, BlankCellAndCreaturesCarryNoProbeColour) {
  for (const char* name : {"spaz", "most", "most2", "vech", "vech2"}) {
    const auto p = load35(std::string(name) + ".grh");
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) ASSERT_FALSE(sets_probe(p.at(x, y))) << name << " " << x << "," << y;
  }
}

TEST(Ed35Pictures, HeroPosesEraseTheirTrail) {
  for (const char* name : {"topo", "t2",    "toinv",   "t2inv",   "dto2", "dtinv", "bopo",   "b2",   "boinv", "b2inv",
                           "bbo2", "bbinv", "cc",      "ccinv",   "mt",   "bb",    "bcinv",  "bt",   "sfor",  "sforimm",
                           "cac1", "cac2",  "cac1imm", "cac2imm", "sonn", "brdor", "brdor2", "avvel"}) {
    const auto p = load35(std::string(name) + ".grh");
    for (int x = 0; x < 40; ++x)
      for (int y = 0; y < 16; ++y)
        if (x < 2 || x > 37 || y < 2 || y > 13) { ASSERT_EQ(p.at(x, y), 0) << name << " " << x << "," << y; }
  }
}

}  // namespace
