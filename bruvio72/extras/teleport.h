// The teleports: their destinations, one per board that has teleports, and their effects.
#pragma once

#include <cstdint>

#include "bruvio72/hero_place.h"

namespace bruvio72 {

struct Gioco;
enum class Flow;

// Where a trip out lands on a board: the window origin, the hero's cell (cleared and named by
// the trip), and his pixel position on that cell.
struct TeleportDestination {
  int16_t board;
  HeroPlace place;
};

// The destination of board SCHEMI_i, or nullptr on the boards without one (1 to 3).
const TeleportDestination* teleport_destination(int16_t SCHEMI_i);

// The effect of a teleport taken: the trip out or the trip back. Flow::EndPass when the trip
// back ends the pass.
Flow teleport_trip(Gioco& g);
// A fixed teleport touched while the items are hidden: it does not work.
void teleport_refused(Gioco& g);

}  // namespace bruvio72
