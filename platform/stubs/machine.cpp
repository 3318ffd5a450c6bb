// Stub of the machine until it lands: holds the screen, charges no time.
#include <memory>

#include "platform/error.h"
#include "platform/machine.h"
#include "platform/screen.h"

namespace vpc {

namespace {
Machine* g_current = nullptr;
}

struct Machine::Impl {
  Screen screen;
};

Machine::Machine(const Settings&) : impl_(std::make_unique<Impl>()) { g_current = this; }
Machine::~Machine() {
  if (g_current == this) g_current = nullptr;
}
Machine& Machine::current() {
  if (g_current == nullptr) fail("no machine");
  return *g_current;
}
Screen& Machine::screen() { return impl_->screen; }
void Machine::charge(Cost, int64_t) {}

}  // namespace vpc
