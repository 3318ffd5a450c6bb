// Small helpers of the title screen: is there a saved game, and the intro tune.
#include "bruvio72/procedures.h"
#include "platform/pc.h"

namespace bruvio72 {

void CONTROSALV(int16_t& DIRET_i, int16_t COLOSTRI_i) {
  for (int n = 1; n <= 8; ++n) {
    if (vpc::file_exists("salva" + std::to_string(n) + ".dt")) {
      DIRET_i = 1;
      vpc::color(COLOSTRI_i);
    }
  }
}

void MUSICAINIZIO() {
  vpc::play("O4l50eap30eap30eap30eap30dgp10dg");
  vpc::play("p10eap10eap10g>c<g>c<g>c<g>c<");
  vpc::play("p10eap30eap30eap30eap30dgp10dgp10<a>d<a>d<a>d<a>d<a>d");
}

}  // namespace bruvio72
