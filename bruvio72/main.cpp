// Edition 7.2 of the game.
#include "bruvio72/procedures.h"
#include "platform/machine/machine.h"

int main() {
  return vpc::run_program("bruvio72", {"Bruvio 7.2", "dto2.grh"}, [] { bruvio72::BRUVIO72(); });
}
