// The title launcher.
#include "companions/vetrina.h"
#include "platform/machine/machine.h"

int main() {
  return vpc::run_program("vetrina", {"Bruvio", "dto2.grh"}, [] {
    vetrina::Module m;
    // VETRINA is declared noreturn, so nothing may follow this call.
    vetrina::VETRINA(m);
  });
}
