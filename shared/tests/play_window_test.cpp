// The play window's shared pieces: where the generator's last cell is announced, and the paste
// that is skipped off the screen.
#include "shared/play_window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/machine/machine.h"
#include "platform/pc.h"

namespace shared {
namespace {

TEST(AnnouncePosition, OnlyACellInsideTheWindowAwayFromTheHerosPixelsIsDrawn) {
  struct Case {
    bool kind_announced;
    int16_t WMUZ, RMUZ, CMUZ;
    int J, K;
    bool drawn;
    int16_t WMUZ_after, CUF, TAR;
  };
  // Window origin (IN, HH) = (7, 11): columns 8 to 14, rows 12 to 22 lie inside.
  const Case cases[] = {
      {true, 9, 8, 12, 96, 16, true, 9, 15, 0},      // the window's top-left cell
      {true, 9, 14, 22, 96, 16, true, 9, 255, 160},  // its bottom-right cell
      {true, 9, 15, 12, 96, 16, false, 9, 0, 0},     // one column beyond
      {true, 9, 7, 12, 96, 16, false, 9, 0, 0},      // the origin column itself
      {true, 9, 8, 23, 96, 16, false, 9, 0, 0},      // one row below
      {false, 3, 10, 15, 96, 16, true, 3, 95, 48},   // a toilet's second draw, any kind
      {false, 9, 10, 15, 96, 16, false, 0, 0, 0},    // nothing announced: the draw forgotten
      {true, 9, 10, 15, 3, 16, false, 9, 95, 48},    // column offset 3 equals J
      {true, 9, 10, 15, 96, 4, false, 9, 95, 48},    // row offset 4 equals K
  };
  for (const Case& c : cases) {
    ItemDraws d;
    d.WMUZ_i = c.WMUZ;
    d.RMUZ_i = c.RMUZ;
    d.CMUZ_i = c.CMUZ;
    EXPECT_EQ(announce_position(d, c.kind_announced, 7, 11, c.J, c.K), c.drawn) << c.RMUZ << "," << c.CMUZ;
    EXPECT_EQ(d.WMUZ_i, c.WMUZ_after) << c.RMUZ << "," << c.CMUZ;
    EXPECT_EQ(d.CUF_i, c.CUF) << c.RMUZ << "," << c.CMUZ;
    EXPECT_EQ(d.TAR_i, c.TAR) << c.RMUZ << "," << c.CMUZ;
  }
}

TEST(PasteIfOnScreen, ABlockPartlyOffTheScreenIsSkipped) {
  vpc::Settings settings;
  settings.headless = true;
  vpc::Machine machine(settings);
  vpc::screen(vpc::Mode::Ega640);
  std::vector<uint16_t> block(64, 0);
  vpc::pset(0, 0, 9);
  vpc::pset(1, 0, 9);
  vpc::get_block(0, 0, 1, 1, block);  // 2 by 2, its top row colour 9
  EXPECT_TRUE(wholly_on_screen(block, 318, 198, 320));
  EXPECT_FALSE(wholly_on_screen(block, 319, 100, 320));
  EXPECT_FALSE(wholly_on_screen(block, 100, 199, 320));
  EXPECT_FALSE(wholly_on_screen(block, -1, 100, 640));
  EXPECT_TRUE(wholly_on_screen(block, 400, 100, 640));

  paste_if_on_screen(block, 319, 50, vpc::PutAction::Pset, 320);  // would end the game
  EXPECT_EQ(vpc::point(319, 50), 0);
  paste_if_on_screen(block, 319, 50, vpc::PutAction::Pset, 640);
  EXPECT_EQ(vpc::point(319, 50), 9);
}

}  // namespace
}  // namespace shared
