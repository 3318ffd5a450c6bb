// The keyboard statements of the facade.
#include "platform/keyboard/keyboard.h"
#include "platform/machine/machine.h"
#include "platform/pc.h"

namespace vpc {

// Charges one key poll before reading, so a polling loop moves the virtual clock; inkey() returns
// "" when no key waits, while wait_key() lets time pass until one does.
std::string inkey() {
  Machine& machine = Machine::current();
  machine.charge(Cost::KeyPoll);
  return machine.keyboard().read();
}

std::string wait_key() {
  Machine& machine = Machine::current();
  machine.charge(Cost::KeyPoll);
  machine.wait_for_key();
  return machine.keyboard().read();
}

}  // namespace vpc
