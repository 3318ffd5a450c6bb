// The random item generator's pieces of the pass, reached one by one by tests.
#pragma once

#include "bruvio72/gioco.h"

namespace bruvio72 {

// The limit test and the three draws with the item count.
void generator_draws(Gioco& g);
// The random teleport, the first and the second draw's items, and the drawing of the last
// placement attempt in the play window.
void generator_placements(Gioco& g);

}  // namespace bruvio72
