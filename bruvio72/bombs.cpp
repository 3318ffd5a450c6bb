// Bombs and teleports.
#include "bruvio72/gioco.h"
#include "bruvio72/later_steps.h"

namespace bruvio72 {

// No bombs are thrown yet.
void step_bomb_throw(Gioco&) {}

}  // namespace bruvio72
