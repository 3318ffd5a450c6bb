// Pieces of the set-up and of the pass that belong to the parts of the play told elsewhere:
// each lives in the file of its topic (items, needs, creature, generator, toilet, one-way
// streets, bombs, commands).
#pragma once

#include "bruvio72/gioco.h"

namespace bruvio72 {

void load_saved_game(Gioco& g);  // set-up: resume the saved game of slot LIVE_s
void place_creature(Gioco& g);   // set-up: place a new game's creature and choose its kind
void sleep_sequence(Gioco& g);   // pass step 10: the hero falls asleep when idle

}  // namespace bruvio72
