// The deaths of the needs check: each an animation on the hero's place, then the game ends.
#pragma once

#include "bruvio72/gioco.h"

namespace bruvio72 {

Flow death_by_drink(Gioco& g);
Flow death_by_starvation(Gioco& g);
// Fever, heat, cold, infarction and indigestion, with their words in their order.
Flow other_deaths(Gioco& g);

}  // namespace bruvio72
