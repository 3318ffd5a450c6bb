// Commands during play and the saved games.
#include "bruvio72/gioco.h"
#include "bruvio72/later_steps.h"

namespace bruvio72 {

// No commands yet: the letters and Esc do nothing during play.
Flow step_commands(Gioco&) { return Flow::Go; }

// Saved games are not resumed yet.
void load_saved_game(Gioco&) {}

}  // namespace bruvio72
