// Stand-in for the machine until its component lands: a current machine holding the screen and
// the random generator, a clock that takes its charges without counting.
#include <memory>
#include <stdexcept>

#include "platform/machine.h"
#include "platform/rnd.h"
#include "platform/screen.h"

namespace vpc {

struct Machine::Impl {
  Settings settings;
  Screen screen;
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
Screen& Machine::screen() { return impl_->screen; }
Random& Machine::random() { return impl_->random; }

}  // namespace vpc

// Stand-ins for the keyboard, clock and programs until the machine lands.
#include "platform/pc.h"

namespace vpc {
namespace {
[[noreturn]] void missing() { throw RuntimeError("machine stub"); }
}  // namespace
std::string inkey() { missing(); }
std::string wait_key() { missing(); }
float timer() { missing(); }
void busy_wait(long) { missing(); }
void run_and_wait(std::string_view) { missing(); }
void end_program() { missing(); }
int run_program(std::string_view, const std::function<void()>&) { missing(); }
}  // namespace vpc
