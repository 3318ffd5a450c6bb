// Edition 3.5 of the game.
#include "bruvio35/procedures.h"
#include "platform/machine/machine.h"

int main() {
  return vpc::run_program("bruvio35", {"Bruvio 3.5", "dto2.grh"}, [] { bruvio35::BRUVIO35(); });
}
