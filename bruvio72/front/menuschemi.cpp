// The board menu's arrows: the old number back in grey, the new one in yellow; only unlocked
// boards, a silent wrap at the ends.
#include "bruvio72/front/rules.h"
#include "bruvio72/front/screens.h"
#include "bruvio72/procedures.h"
#include "platform/pc.h"

namespace bruvio72 {

void print_board_number(int16_t n) {
  vpc::locate(19, board_number_column(n));
  vpc::print_number(n);
}

void MENUSCHEMI(std::string& X_s, int16_t& SCHEMI_i, int16_t& MAMA_i) {
  const BoardMenuStep step = board_menu_step(X_s, SCHEMI_i, MAMA_i);
  if (!step.arrow) return;
  vpc::color(7);
  print_board_number(SCHEMI_i);
  vpc::color(14);
  SCHEMI_i = step.SCHEMI_i;
  if (step.tone) vpc::sound(4000, 0.4);  // whatever the sound flag
  print_board_number(SCHEMI_i);
}

// The board menu's arrows as a rule of state: only unlocked boards, a silent wrap at the ends.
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
