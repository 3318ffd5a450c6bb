// The toilet: touching one on the way, the wait while it is used, its messages.
#include "bruvio72/gioco.h"
#include "bruvio72/later_steps.h"

namespace bruvio72 {

// Toilets are not used yet.
void toilet_hooks(Gioco&, int, int) {}

void step_toilet_wait(Gioco&) {}

void step_toilet_message(Gioco&) {}

}  // namespace bruvio72
