// Every shipped picture exists, decodes, fits the buffer it is loaded into and lies wholly on
// the screen where it is pasted.
#include <gtest/gtest.h>

#include "assets/tests/shipped_data.h"

using namespace assets_test;

namespace {

// One paste of one picture: the file, the room its loader has, and its top-left corner. A file
// pasted at several places gets one entry per place, because the fit depends on both corner and
// size.
struct Placement {
  std::string file;
  // Counted in 16-bit words while picture sizes are in bytes, so the test doubles it: 580 words
  // hold 1160 bytes.
  int buffer_words;  // the loader's buffer
  int x, y;          // where it is pasted (top-left)
  // Pixels across the screen mode in use; the .grf entries override it with 320. The height limit
  // is 200 for both widths.
  int screen_w = 640;
};

// Builds the table the fit test walks. That test compares right and bottom edges only, so for a
// picture that moves, the furthest right and lowest position is the one to list.
std::vector<Placement> placements() {
  std::vector<Placement> v;
  const char* cells[] = {"entra",  "fungobuo", "torta",  "angs3",   "mucal",   "mughia",  "riso2",  "pesce", "botti",
                         "medici", "escr",     "escr2",  "fungo",   "frutta",  "verdura", "formag", "pasta", "moutai",
                         "pacco",  "momo2",    "water2", "vmor2",   "ang2",    "ang3",    "telet2", "teler", "schele",
                         "telrot", "vmorv",    "momorv", "peschel", "risvec",  "watvec",  "usci2",  "mudes", "musin",
                         "mugiu",  "musu",     "morte",  "perico",  "grides",  "grisin",  "grigiu", "grisu", "vieta",
                         "puli1",  "puli2",    "bomba",  "fuoco",   "rirosso", "latte"};
  // Cells are pasted at the play window's cells, the last one at (255, 160).
  for (const char* c : cells) v.push_back({std::string(c) + ".grh", 580, 255, 160});
  v.push_back({"spaz.grh", 380, 255, 160});
  v.push_back({"spaz.grh", 380, 4, 0});  // the strip left of the window
  // The hero's pictures at his position; the window's last cell is at (255, 160), his
  // right page edge at 256.
  const char* hero380[] = {"dto2", "mort", "bbo2"};
  for (const char* c : hero380) v.push_back({std::string(c) + ".grh", 380, 256, 160});
  const char* hero580[] = {"topo",   "t2",      "bopo",  "b2",       "toinv", "t2inv",    "boinv",   "b2inv",
                           "dtinv",  "bbinv",   "cc",    "bb",       "ccinv", "bcinv",    "mt",      "bt",
                           "avvel",  "avvelim", "sfor",  "sforimm",  "cac1",  "cac2",     "cac1imm", "cac2imm",
                           "ubri",   "ubriim",  "ubri2", "ubri2imm", "mof",   "mofimm",   "mof2",    "mof2imm",
                           "febbr2", "febr2im", "febbr", "febrim",   "indi2", "indi2imm", "indig",   "indigim",
                           "fred2",  "fred2im", "fred",  "fredim",   "mor2",  "sonn",     "brdor",   "brdorma",
                           "brdor2", "brdorm2", "most",  "most2",    "vech",  "vech2",    "momor",   "vmor"};
  for (const char* c : hero580) v.push_back({std::string(c) + ".grh", 580, 256, 160});
  for (int n = 1; n <= 8; ++n) {
    const std::string base = n == 1 ? "schema" : "schema" + std::to_string(n);
    v.push_back({base + ".grh", 6500, 302, 21});
    v.push_back({base + "c.grh", 7000, 120, 20});
    // Top of board n's entry, 22 pixels apart: 25 for board 1, 179 for board 8. There the sc
    // picture starts at y 165 and may be at most 35 high, and vuoto.grh starts at 161 and may be
    // at most 39 high.
    const int tt = 25 + 22 * (n - 1);
    v.push_back({"sc" + std::to_string(n) + ".grh", 350, 390, tt - 14});
    v.push_back({"vuoto.grh", 6000, 92, tt - 18});
  }
  v.push_back({"frec2.grh", 1500, 470, 162});
  v.push_back({"spaz2.grh", 1500, 470, 162});
  v.push_back({"menupa.grh", 1420, 110, 184});
  v.push_back({"brgra.grh", 7300, 38, 3});
  v.push_back({"brpres33.grf", 14000, 102, 70, 320});
  // The column at x 276 sets the width limit for this tile, 320 - 276 = 44 pixels; the paste at y
  // 166 further down sets its height limit, 34.
  for (int y : {16, 56, 96, 136}) {
    v.push_back({"brpres.grf", 6000, 3, y, 320});
    v.push_back({"brpres.grf", 6000, 276, y, 320});
  }
  v.push_back({"brpres.grf", 6000, 262, 166, 320});  // the last tile of the unused tiling
  return v;
}

}  // namespace

TEST(PicturePlacement, EveryPictureFitsItsBufferAndTheScreen) {
  for (const auto& p : placements()) {
    SCOPED_TRACE(p.file + " at " + std::to_string(p.x) + "," + std::to_string(p.y));
    // ASSERT leaves the test at the first absent file, before it is loaded; the EXPECTs below let
    // the remaining placements run.
    ASSERT_TRUE(std::filesystem::exists(game_dir() / p.file));
    const auto pic = load_picture(p.file);
    EXPECT_LE(pic.data_bytes, static_cast<std::size_t>(2 * p.buffer_words));
    EXPECT_EQ(pic.data_bytes, pic.format.block_bytes(pic.width, pic.height)) << "the whole block is stored";
    EXPECT_LE(p.x + pic.width, p.screen_w);
    EXPECT_LE(p.y + pic.height, 200);
  }
}

TEST(PicturePlacement, SpritesAndCellsAreOneCellLarge) {
  for (const char* name : {"spaz.grh", "angs3.grh", "dto2.grh", "topo.grh", "most.grh", "vech2.grh", "mor2.grh"}) {
    const auto pic = load_picture(name);
    EXPECT_EQ(pic.width, 40) << name;
    EXPECT_EQ(pic.height, 16) << name;
  }
}

TEST(PicturePlacement, OverviewPicturesShowTheirBoardsWalls) {
  // Cell (c, r) of the board shows at pixel (2c - 2, r - 1) of the picture.
  for (int n = 1; n <= 8; ++n) {
    const std::string base = n == 1 ? "schema" : "schema" + std::to_string(n);
    const auto pic = load_picture(base + ".grh");
    std::ifstream in(game_dir() / (base + ".dt"), std::ios::binary);
    std::string line;
    // Stops at column 169 of the board's 196: at two pixels a cell that takes 338 pixels, and
    // pasted at x 302 it ends exactly at 640. Indexing needs at least 169 characters in each line
    // read.
    for (int r = 1; r <= 33 && std::getline(in, line); ++r)
      for (int c = 1; c <= 169; ++c) {
        const bool wall = line[static_cast<std::size_t>(c - 1)] == '1';
        const bool floor = line[static_cast<std::size_t>(c - 1)] == ' ';
        // A wall is tested at its cell's left pixel, a floor at its right one: cell (3, 2) is
        // looked up at (4, 1) or (5, 1). Cells with other codes are not compared.
        if (wall) { ASSERT_EQ(pic.at(2 * c - 2, r - 1), 7) << base << " cell " << c << "," << r; }
        if (floor) { ASSERT_EQ(pic.at(2 * c - 1, r - 1), 0) << base << " cell " << c << "," << r; }
      }
  }
}
