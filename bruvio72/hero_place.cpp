// The hero's place taken from the module's position variables and put back into them.
#include "bruvio72/hero_place.h"

#include <tuple>

#include "bruvio72/module.h"

namespace bruvio72 {

HeroPlace hero_place() { return {M.HH_i, M.IN_i, M.JJ_i, M.KK_i, M.J_i, M.K_i}; }

void restore_hero_place(const HeroPlace& place) {
  std::tie(M.HH_i, M.IN_i, M.JJ_i, M.KK_i, M.J_i, M.K_i) =
      std::tie(place.HH_i, place.IN_i, place.JJ_i, place.KK_i, place.J_i, place.K_i);
}

}  // namespace bruvio72
