// RANDOMIZE and RND of the programs, on the running machine's generator.
#include "platform/clock/rnd.h"
#include "platform/machine/machine.h"
#include "platform/pc.h"

namespace vpc {

void randomize(double seed) {
  Machine& machine = Machine::current();
  machine.charge(Cost::Call);
  machine.random().seed(seed);
}

float rnd() {
  Machine& machine = Machine::current();
  machine.charge(Cost::Call);
  return machine.random().next();
}

}  // namespace vpc
