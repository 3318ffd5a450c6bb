// The saved-games menu: eight slots with their labels and thumbnails, a pointer moved with the
// up and down arrows, Enter on a filled slot to resume it, Esc back to the title screen.
// Esc only sets the flags; the title screen's own loop shows it again.
#include "bruvio72/front/rules.h"
#include "bruvio72/procedures.h"
#include "platform/pc.h"

namespace bruvio72 {

namespace {

std::string slot_thumbnail(int n) { return "parti" + std::to_string(n) + ".grh"; }

}  // namespace

// The saved-games pointer as a rule of state: up and down between slot 1 and slot 8, the tone
// only on a real step.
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

void PARTITE() {
  vpc::screen(vpc::Mode::Ega640);
  vpc::cls();
  vpc::color(15);
  TIPOGRI(M.TIMAS_i);
  for (int n = 1; n <= 8; ++n) {
    const int16_t TT_i = slot_row_y(n);
    VISGRAF(390, static_cast<int16_t>(TT_i - 14), 350, 1, "sc" + std::to_string(n) + ".grh");
    const std::string thumbnail = slot_thumbnail(n);
    VISGRAF(92, static_cast<int16_t>(TT_i - 18), 6000, 1,
            vpc::file_exists(thumbnail) ? thumbnail : std::string("vuoto.grh"));
  }
  constexpr int16_t COFRE_i = 470;
  int16_t NUSCHE_i = M.SCHEMI_i;
  int16_t RIFRE_i = pointer_y(M.SCHEMI_i);
  VISGRAF(COFRE_i, RIFRE_i, 1500, 1, "frec2.grh");
  VISGRAF(110, 184, 1420, 1, "menupa.grh");

  for (;;) {
    const std::string X_s = vpc::inkey();
    if (X_s == "\x1b") {
      M.SALVATA_i = 0;
      M.RESE_i = 1;
      return;
    }
    if (!X_s.empty()) {
      VISGRAF(COFRE_i, RIFRE_i, 1500, 1, "spaz2.grh");
      const PointerStep step = pointer_step(X_s, NUSCHE_i, RIFRE_i);
      NUSCHE_i = step.NUSCHE_i;
      RIFRE_i = step.RIFRE_i;
      if (step.tone_hz != 0) vpc::sound(step.tone_hz, 0.2);  // whatever the sound flag
      VISGRAF(COFRE_i, RIFRE_i, 1500, 1, "frec2.grh");
    }
    const std::string NUSC_s = std::to_string(NUSCHE_i);
    if (X_s == "\r" && vpc::file_exists("parti" + NUSC_s + ".grh")) {
      M.SCHEMI_i = NUSCHE_i;
      M.LIVE_s = NUSC_s;
      REGSCHEMI();
      return;
    }
  }
}

}  // namespace bruvio72
