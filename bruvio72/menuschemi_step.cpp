// The board menu's arrows as a rule of state: only unlocked boards, a silent wrap at the ends.
#include "bruvio72/front_rules.h"

namespace bruvio72 {

BoardMenuStep board_menu_step(std::string_view key, int16_t SCHEMI_i, int16_t MAMA_i) {
  BoardMenuStep step;
  step.SCHEMI_i = SCHEMI_i;
  if (key.empty()) return step;
  const char last = key.back();
  if (last == 'M') {
    step.arrow = true;
    step.SCHEMI_i = static_cast<int16_t>(SCHEMI_i + 1);
    if (step.SCHEMI_i > MAMA_i) {
      step.SCHEMI_i = 1;
    } else {
      step.tone = true;
    }
  } else if (last == 'K') {
    step.arrow = true;
    step.SCHEMI_i = static_cast<int16_t>(SCHEMI_i - 1);
    if (step.SCHEMI_i < 1) {
      step.SCHEMI_i = MAMA_i;
    } else {
      step.tone = true;
    }
  }
  return step;
}

}  // namespace bruvio72
