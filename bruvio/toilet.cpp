// The toilet: the wait after straining at a toilet with the bowels not ready. Its use and the
// straining itself are items of the hero's step (movement.cpp), bound to the side of the move.
#include <string>

#include "bruvio/gioco.h"
#include "platform/pc.h"

namespace bruvio {

void step_toilet_wait(Gioco& g) {
  if (g.GOL_i != 1) return;
  ++g.PUP_i;
  if (g.PUP_i == 110) {
    print_at(23, 2, std::string(40, ' '));
    paste(g.IMM_i == 1 ? g.BBO2_i : g.DTO2_i, g.J_i, g.K_i);
    g.PUP_i = 0;
    g.GOL_i = 0;
  }
  g.R_s.clear();
}

}  // namespace bruvio
