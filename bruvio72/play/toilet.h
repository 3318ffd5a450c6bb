// The toilet: its locals of one game and what the move does when it touches one.
#pragma once

#include <cstdint>

namespace bruvio72 {

struct Gioco;

struct ToiletLocals {
  int16_t PUP_i = 0;    // passes of the toilet wait so far
  int16_t NIENT_i = 0;  // 1: a toilet was met on an empty stomach in this move
  int16_t CUNTA_i = 0;  // 1 while the empty-stomach message stands
  int16_t CABA_i = 0;   // passes of the empty-stomach message
  int16_t LG_i = 0;     // fill units emptied by the toilet animation
};

// A toilet touched on the way of a move (dx, dy).
void toilet_hooks(Gioco& g, int dx, int dy);

}  // namespace bruvio72
