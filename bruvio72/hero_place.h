// Where the hero stands, as one value: the window origin, his cell and his pixel position. The
// teleports carry him to one and back, and a saved game keeps two (where he stands, and where
// a trip out began).
#pragma once

#include <cstdint>

namespace bruvio72 {

struct HeroPlace {
  int16_t HH_i = 0, IN_i = 0;  // window origin: board row and column before the first shown
  int16_t JJ_i = 0, KK_i = 0;  // his cell: column and row
  int16_t J_i = 0, K_i = 0;    // his pixel position in the play window

  bool operator==(const HeroPlace&) const = default;
};

// The hero's place as the module holds it now, and the module's place set to one.
HeroPlace hero_place();
void restore_hero_place(const HeroPlace& place);

}  // namespace bruvio72
