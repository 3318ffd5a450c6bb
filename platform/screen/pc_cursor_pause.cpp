// The text cursor and plain waits of the facade.
#include <cmath>

#include "platform/clock/pace.h"
#include "platform/machine/machine.h"
#include "platform/pc.h"
#include "platform/screen/screen.h"

namespace vpc {

void show_cursor(bool visible) {
  Machine::current().screen().set_cursor_visible(visible);
  Machine::current().charge(Cost::Call, 1);
}

void pause_seconds(double seconds) {
  Machine::current().charge(Cost::Call, 1);
  if (seconds > 0) Machine::current().advance_ns(static_cast<int64_t>(std::llround(seconds * 1e9)));
}

}  // namespace vpc
