// The hero's needs, the status panel and its captions, points and deaths.
#include "bruvio72/gioco.h"
#include "bruvio72/later_steps.h"
#include "bruvio72/procedures.h"

namespace bruvio72 {

// Not counted yet: the needs do not change and nobody dies of them.
Flow step_needs(Gioco&) { return Flow::Go; }

void step_points_line(Gioco&) {}

void CCORPO(int16_t& VC_i, std::string& CORPO_s, std::string& CORPO2_s) {
  if (VC_i == 1) {
    CORPO_s = "Mostro:";
    CORPO2_s = "Mostro";
  } else {
    CORPO_s = "Vecchio:";
    CORPO2_s = "Vecchio";
  }
}

}  // namespace bruvio72
