// The effects of the surprise box and of teleports, which their own parts of the play fill.
#include "bruvio72/items.h"

namespace bruvio72 {

// Not opened yet: the box is taken and has no effect.
void surprise_box(Gioco&) {}

// Not travelled yet: a random teleport taken is gone and nothing happens.
void teleport_trip(Gioco&) {}

// While items are hidden a touched fixed teleport does nothing yet.
void teleport_refused(Gioco&) {}

}  // namespace bruvio72
