// Pieces of the play window and the overview map that the editions share: the dot of a board
// cell on the map, the paste skipped where a picture would leave the screen, and where the
// generator's last cell lies in the window for the announce of a new item.
#pragma once

#include <cstdint>
#include <span>

#include "platform/pc.h"

namespace shared {

// The overview map's dot of board cell (column, row): pixel (2 * column + 300, row + 20) of the
// 640-pixel mode, so columns above 169 fall beyond the screen's right edge.
void overview_dot(int column, int row, int colour);

// Whether a sixteen-colour block lies wholly on a screen `screen_width` pixels wide and 200 high.
bool wholly_on_screen(std::span<const uint16_t> block, int x, int y, int screen_width);
// Pastes the block only where it lies wholly on the screen: a cell erased beyond the window's
// edges, or a hero pushed above it, would otherwise end the game with an illegal function call.
void paste_if_on_screen(std::span<const uint16_t> block, int x, int y, vpc::PutAction action, int screen_width);

// The generator's draws of the older editions, as their play keeps them from pass to pass.
struct ItemDraws {
  int16_t MUZ_i = 0;               // the kind drawn in this pass
  int16_t WMUZ_i = 0;              // the second draw, for toilets and fruit
  int16_t RMUZ_i = 0, CMUZ_i = 0;  // the column and row drawn last, in this pass or an earlier one
  float XAX_f = 0, YAY_f = 0;      // that cell's window column and row offsets
  int16_t CUF_i = 0, TAR_i = 0;    // its pixel position in the window
};

// The announce of the cell drawn last: `kind_announced` when the kind drawn in this pass is one
// the edition announces (or the second draw is 3 or 4 all the same); otherwise the offsets and
// the second draw become 0. When the cell lies in the 7-by-11 play window its pixel position is
// set, and the result says whether its picture is drawn: not when either offset equals the
// hero's pixel position (J, K), as the comparison stands.
bool announce_position(ItemDraws& d, bool kind_announced, int IN, int HH, int J, int K);

}  // namespace shared
