// The creature: its placement, its walk, its contact with the hero and the immunity.
#include "bruvio72/gioco.h"
#include "bruvio72/later_steps.h"

namespace bruvio72 {

// Not on the board yet.
void place_creature(Gioco&) {}

Flow step_creature(Gioco&) { return Flow::Go; }

}  // namespace bruvio72
