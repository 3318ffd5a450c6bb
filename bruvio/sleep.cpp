// The idle counter with the per-pass wait, and the hero's yawn and sleep when no key comes.
#include "bruvio/gioco.h"
#include "bruvio/module.h"
#include "platform/pc.h"

namespace bruvio {

void step_idle_and_sleep(Gioco& g) {
  ++g.MOVIE_i;
  if (!earlier_build()) {
    vpc::busy_wait(40000);
    g.RITA2_d = 40001;
  }
  const bool key = !g.R_s.empty();
  if (g.MOVIE_i == 1100) {
    paste(g.SONN_i, g.J_i, g.K_i);
    tone(g, 70, 1);
  }
  if (key && g.MOVIE_i > 1100 && g.MOVIE_i < 1620) {
    paste(g.SPAZ_i, g.J_i, g.K_i);
    tone(g, 1000, 0.6);
    tone(g, 1970, 0.6);
  }
  if (g.MOVIE_i == 1620) {
    paste(g.BRDOR_i, g.J_i, g.K_i);
    tone(g, 60, 2);
  }
  if (g.MOVIE_i == 1740) {
    paste(g.BRDOR2_i, g.J_i, g.K_i);
    tone(g, 38, 2);
  }
  if (g.MOVIE_i > 1500 && key) {
    for (const int hz : {100, 500, 900, 1300, 1700}) tone(g, hz, 0.3);
    paste(g.SPAZ_i, g.J_i, g.K_i);
  }
  if (g.MOVIE_i > 1740) g.MOVIE_i = 1500;
}

}  // namespace bruvio
