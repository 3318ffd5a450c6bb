// The random item generator with the temperature drift, and the hero's sleep when idle.
#include "bruvio72/gioco.h"
#include "bruvio72/later_steps.h"

namespace bruvio72 {

// No items appear yet.
void step_generator(Gioco&) {}

void sleep_sequence(Gioco&) {}

}  // namespace bruvio72
