// Stand-in for the machine until its component lands: a current machine, a clock that takes its
// charges without counting, and the random generator. Only what the files and numbers call.
#include <memory>
#include <stdexcept>

#include "platform/machine.h"
#include "platform/rnd.h"

namespace vpc {

struct Machine::Impl {
  Settings settings;
  Random random;
};

namespace {
Machine* current_machine = nullptr;
}

Machine::Machine(const Settings& settings) : impl_(std::make_unique<Impl>()) {
  impl_->settings = settings;
  current_machine = this;
}

Machine::~Machine() {
  if (current_machine == this) current_machine = nullptr;
}

Machine& Machine::current() {
  if (current_machine == nullptr) throw std::logic_error("no machine is running");
  return *current_machine;
}

void Machine::charge(Cost, int64_t) {}

Random& Machine::random() { return impl_->random; }

}  // namespace vpc
