// The first edition of the game, earlier build: no waits, the outside program "readme" at its exits.
#include "bruvio/procedures.h"
#include "platform/machine/machine.h"

int main() {
  bruvio::set_build(bruvio::Build::Earlier);
  return vpc::run_program("bruvio_early", {"Bruvio", "dto2.grh", vpc::Mode::Ega320}, [] { bruvio::BRUVIO(); });
}
