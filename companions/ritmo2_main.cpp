// The processor-speed setup.
#include "companions/ritmo2.h"
#include "platform/machine/machine.h"

// The module is new in each run; the choice persists through the file.
int main() {
  return vpc::run_program("ritmo2", {"Bruvio 7.2 - Processore", "dto2.grh"}, [] {
    ritmo2::Module m;
    ritmo2::RITMO2(m);
  });
}
