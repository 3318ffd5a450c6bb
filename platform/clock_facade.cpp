// The clock statements of the facade.
#include "platform/clock.h"
#include "platform/machine.h"
#include "platform/pc.h"

namespace vpc {

float timer() {
  Machine& machine = Machine::current();
  // The charge comes before the reading, so the time returned includes this call's own cost.
  machine.charge(Cost::Call);
  return machine.clock().seconds_since_midnight();
}

std::string date() {
  Machine& machine = Machine::current();
  machine.charge(Cost::Call);
  return machine.clock().date();
}

void busy_wait(long counts) {
  // Zero or negative counts charge nothing, like a loop that never turns.
  if (counts > 0) Machine::current().charge(Cost::BusyWaitCount, counts);
}

}  // namespace vpc
