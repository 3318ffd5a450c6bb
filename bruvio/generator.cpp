// The random item generator with the announcement of a new item in the play window.
#include <cstdlib>

#include "bruvio/gioco.h"
#include "bruvio/module.h"
#include "platform/pc.h"

namespace bruvio {

namespace {

// Kinds are indexed by the draw MUZ_i minus 1. The columns bound where a kind may appear: '0'
// starts at column 100 and '.' at 160.
struct Kind {
  char code;
  int first_column, last_column;
  int dot_colour;
};
// Generator kinds 1 to 5.
constexpr Kind kKinds[] = {
    {'2', 1, 196, 14}, {'3', 1, 196, 11}, {'4', 1, 196, 10}, {'0', 100, 195, 15}, {'.', 160, 195, 7}};

// Every code that item_picture draws has a pitch here except '/', which step_generator drops
// beforehand.
double announcement_hz(char code) {
  switch (code) {
    case '0': return 4000;
    case '2': return 4800;
    case '3': return 4500;
    case '4': return 3500;
    case '.': return 3000;
    case '6': return 2000;
    case '5': return 3800;
    default: return 0;
  }
}

}  // namespace

void step_generator(Gioco& g) {
  // The range is 1 to 60 at UU_i 350 and 1 to 410 at 0, so the draws 3 and 4 below grow rarer as
  // UU_i falls.
  g.WMUZ_i = random_whole(1, 410 - g.UU_i);
  g.MUZ_i = random_whole(1, 60);
  if (g.MUZ_i >= 1 && g.MUZ_i <= 5) {
    const Kind& kind = kKinds[g.MUZ_i - 1];
    g.RMUZ_i = random_whole(kind.first_column, kind.last_column);
    g.CMUZ_i = random_whole(1, 32);
    // An occupied cell is left as it is and the draw is lost, without a second try.
    if (cell(g.VAR_s, g.RMUZ_i, g.CMUZ_i) == ' ') {
      set_cell(g.VAR_s, g.RMUZ_i, g.CMUZ_i, kind.code);
      map_dot(g, g.RMUZ_i, g.CMUZ_i, kind.dot_colour);
    }
  }
  if (g.WMUZ_i == 4) {
    g.RMUZ_i = random_whole(1, 190);
    g.CMUZ_i = random_whole(1, 32);
    if (cell(g.VAR_s, g.RMUZ_i, g.CMUZ_i) == ' ') {
      set_cell(g.VAR_s, g.RMUZ_i, g.CMUZ_i, '5');
      map_dot(g, g.RMUZ_i, g.CMUZ_i, 12);
    }
  }
  if (g.WMUZ_i == 3) {
    g.RMUZ_i = random_whole(1, 196);
    g.CMUZ_i = random_whole(1, 32);
    const char under = cell(g.VAR_s, g.RMUZ_i, g.CMUZ_i);
    // Unlike the other kinds, '6' may also replace a '0' or '2' lying there.
    if (under == ' ' || under == '0' || under == '2') {
      set_cell(g.VAR_s, g.RMUZ_i, g.CMUZ_i, '6');
      map_dot(g, g.RMUZ_i, g.CMUZ_i, 5);
    }
  }
  // Kinds 1 to 6 are announced, 6 with the cell of an earlier draw (edition 3.5: kinds 1 to 12).
  if (!shared::announce_position(g, g.MUZ_i < 7, g.IN_i, g.HH_i, g.J_i, g.K_i)) return;
  // Read back from the board, so an item that already occupied the drawn cell is the one
  // announced.
  const char code = cell(g.VAR_s, g.RMUZ_i, g.CMUZ_i);
  if (code == '/') return;
  if (const Picture* picture = item_picture(g, code)) {
    paste(*picture, g.CUF_i, g.TAR_i);
    tone(g, announcement_hz(code), 0.3);
  }
}

}  // namespace bruvio
