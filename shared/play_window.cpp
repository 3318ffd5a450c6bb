/*
 * Turns board cells into pixel positions for the map and the play window and keeps pastes within
 * the screen; announce_position only stores the position in ItemDraws and leaves the drawing to
 * its caller.
 */
#include "shared/play_window.h"

#include "platform/screen/picture.h"

namespace shared {

void overview_dot(int column, int row, int colour) { vpc::pset(2 * column + 300, row + 20, colour); }

bool wholly_on_screen(std::span<const uint16_t> block, int x, int y, int screen_width) {
  const int width = vpc::block_width(block, vpc::BlockFormat::sixteen_colours());
  const int height = vpc::block_height(block);
  // The far edges may equal the limits: 40 pixels from x = 600 end at column 639 of 640.
  return x >= 0 && y >= 0 && x + width <= screen_width && y + height <= 200;
}

void paste_if_on_screen(std::span<const uint16_t> block, int x, int y, vpc::PutAction action, int screen_width) {
  if (wholly_on_screen(block, x, y, screen_width)) vpc::put_block(x, y, block, action);
}

bool announce_position(ItemDraws& d, bool kind_announced, int IN, int HH, int J, int K) {
  if (kind_announced || d.WMUZ_i == 3 || d.WMUZ_i == 4) {
    d.XAX_f = static_cast<float>(d.RMUZ_i - IN);
    d.YAY_f = static_cast<float>(d.CMUZ_i - HH);
  } else {
    // Zero offsets fail the window test below, so this branch always ends in false.
    d.XAX_f = 0;
    d.YAY_f = 0;
    d.WMUZ_i = 0;
  }
  if (!(d.XAX_f > 0 && d.XAX_f < 8 && d.YAY_f > 0 && d.YAY_f < 12)) return false;
  // Inside the window both offsets are positive, so the distance the first edition takes is
  // the offset itself.
  d.CUF_i = static_cast<int16_t>(40 * (d.RMUZ_i - IN) - 25);
  // Offsets 3 and 5 give x = 40 * 3 - 25 = 95 and y = 16 * 5 - 16 = 64.
  d.TAR_i = static_cast<int16_t>(16 * (d.CMUZ_i - HH) - 16);
  return d.XAX_f != static_cast<float>(J) && d.YAY_f != static_cast<float>(K);
}

}  // namespace shared
