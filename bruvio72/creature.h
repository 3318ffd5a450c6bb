// The creature's pieces of the pass that tests and other parts reach one by one.
#pragma once

#include "bruvio72/gioco.h"

namespace bruvio72 {

// The error that ends a game whose board has no floor cell to place the creature on.
inline constexpr const char* kBoardWithoutFloor = "Board has no floor";

// Up to eight random tries to step to a neighbouring walkable cell.
void random_walk(Gioco& g);
// The immunity clock and the end of an immunity.
void immunity_clock(Gioco& g);
// The hero touching the creature: energy lost, the hero's death, or the creature's while immune.
Flow contact(Gioco& g);

}  // namespace bruvio72
