// The teleports' destinations, one per board that has teleports.
#pragma once

#include <cstdint>

namespace bruvio72 {

// Where a trip out lands: window origin row and column, the hero's cell column and row (cleared
// and named by the trip), and his pixel position on that cell.
struct TeleportDestination {
  int16_t board;
  int16_t HH_i, IN_i, JJ_i, KK_i, J_i, K_i;
};

// The destination of board SCHEMI_i, or nullptr on the boards without one (1 to 3).
const TeleportDestination* teleport_destination(int16_t SCHEMI_i);

}  // namespace bruvio72
