// The clock statements of the facade, and the choice of the machine that sets the pace.
#include "platform/clock/clock.h"
#include "platform/machine/machine.h"
#include "platform/pc.h"

namespace vpc {

float timer() {
  Machine& machine = Machine::current();
  machine.charge(Cost::Call);
  return machine.clock().seconds_since_midnight();
}

std::string date() {
  Machine& machine = Machine::current();
  machine.charge(Cost::Call);
  return machine.clock().date();
}

void busy_wait(long counts) {
  if (counts > 0) Machine::current().charge(Cost::BusyWaitCount, counts);
}

void run_on(Processor processor) { Machine::current().set_processor(processor); }

void charge_work(Cost kind, long count) {
  if (count > 0) Machine::current().charge(kind, count);
}

}  // namespace vpc
