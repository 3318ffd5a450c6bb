// The saved-games pointer as a rule of state: up and down between slot 1 and slot 8, the tone
// only on a real step.
#include "bruvio72/front_rules.h"

namespace bruvio72 {

PointerStep pointer_step(std::string_view key, int16_t NUSCHE_i, int16_t RIFRE_i) {
  PointerStep step{NUSCHE_i, RIFRE_i, 0};
  if (key.empty()) return step;
  const char last = key.back();
  if (last == 'H') {
    step.RIFRE_i = static_cast<int16_t>(step.RIFRE_i - 22);
    step.NUSCHE_i = static_cast<int16_t>(step.NUSCHE_i - 1);
    if (step.RIFRE_i < 8) {
      step.RIFRE_i = 8;
    } else {
      step.tone_hz = 3000;
    }
    if (step.NUSCHE_i < 1) step.NUSCHE_i = 1;
  } else if (last == 'P') {
    step.NUSCHE_i = static_cast<int16_t>(step.NUSCHE_i + 1);
    step.RIFRE_i = static_cast<int16_t>(step.RIFRE_i + 22);
    if (step.NUSCHE_i > 8) step.NUSCHE_i = 8;
    if (step.RIFRE_i > 162) {
      step.RIFRE_i = 162;
    } else {
      step.tone_hz = 2500;
    }
  }
  return step;
}

}  // namespace bruvio72
