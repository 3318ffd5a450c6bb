// Items: the take test of a move, the effects of what was taken, and the board exit.
#include "bruvio72/gioco.h"
#include "bruvio72/later_steps.h"

namespace bruvio72 {

// Not taken yet: nothing on the board is taken by the hero.
void take_test(Gioco&, int, int, bool, int16_t, int16_t) {}

// Not played yet: reaching the exit simply ends the play of the board.
void board_completed(Gioco&) {}

void step_effects(Gioco&) {}

}  // namespace bruvio72
