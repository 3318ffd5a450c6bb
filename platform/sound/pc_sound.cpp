// The speaker statements of the facade.
#include "platform/machine/machine.h"
#include "platform/pc.h"
#include "platform/sound/speaker.h"

namespace vpc {

// The call is charged before the tune is parsed, so a bad tune costs it too.
void play(std::string_view mml) {
  Machine& machine = Machine::current();
  machine.charge(Cost::Call);
  machine.speaker().play(mml);
}

// Charged first, as in play, even when the values are refused.
void sound(double frequency_hz, double duration_ticks) {
  Machine& machine = Machine::current();
  machine.charge(Cost::Call);
  machine.speaker().sound(frequency_hz, duration_ticks);
}

}  // namespace vpc
