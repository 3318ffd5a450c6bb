// The first edition of the game, later build.
#include "bruvio/procedures.h"
#include "platform/machine/machine.h"

int main() {
  bruvio::set_build(bruvio::Build::Later);
  return vpc::run_program("bruvio", {"Bruvio", "dto2.grh", vpc::Mode::Ega320}, [] { bruvio::BRUVIO(); });
}
