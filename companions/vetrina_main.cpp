// The title launcher.
#include "companions/vetrina.h"
#include "platform/machine.h"

int main() {
  return vpc::run_program("vetrina", "Bruvio", [] {
    vetrina::Module m;
    vetrina::VETRINA(m);
  });
}
