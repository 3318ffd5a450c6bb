// The toilet: its use with the bowels ready, the straining at it while constipated, and the
// wait that follows the straining.
#include <string>

#include "bruvio/gioco.h"
#include "platform/pc.h"

namespace bruvio {

void use_toilet(Gioco& g, const Side& s) {
  clear_ahead(g, s);
  // Each unit of MANG_i takes eight frames and, with the gauge shown, blanks one cell leftwards
  // from HG_i: 3 units give 24 frames and LG_i ends at 3. MANG_i must keep its value until the
  // loop is over.
  for (g.TT_i = 1; g.TT_i <= 8 * g.MANG_i; ++g.TT_i) {
    paste(g.TT_i % 2 == 0 ? g.*s.toilet_even : g.*s.toilet_odd, g.J_i, g.K_i);
    tune(g, "L60O0a", "P40");
    vpc::play("P25");
    if (g.TT_i % 8 == 0) ++g.LG_i;
    if (g.SCH_i == 1) print_at(13, g.HG_i - g.LG_i, " ");
  }
  g.LG_i = 0;
  if (s.dy == -1) paste(g.SPAZ_i, g.J_i, g.K_i);
  erase_position(g, s);
  paste_if_on_screen(g.SPAZ_i, g.GIA_i, g.GIO_i);
  g.MANG_i = 0;
  (g.*s.touch)[2] = 0;
  (g.*s.touch)[3] = 0;
  g.STIT_i = 0;
}

void strain(Gioco& g, const Side& s) {
  paste(g.SFOR_i, g.J_i, g.K_i);
  vpc::color(14);
  print_at(23, 2, g.PARO_s);
  const double ticks = s.dx == 1 && !earlier_build() ? 6 : 3;
  if (g.SOU_i == 0) {
    vpc::sound(38, ticks);
  } else {
    vpc::play("P1P30");
  }
  g.GOL_i = 1;
  // ZK_f shifts together with K_i so that the two stay in step; at K_i 0 neither moves.
  if (s.dy == 1 && g.K_i != 0) {
    g.K_i = static_cast<int16_t>(g.K_i - 2);
    g.ZK_f -= 0.1328f;
  }
}

// Counts passes only while GOL_i is 1. R_s is emptied on every pass of the wait, the 110th
// included.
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
