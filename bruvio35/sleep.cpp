// The idle counter of every pass, the busy-wait of a fast machine, and the hero's sleep when
// no key comes: yawning, asleep, deep asleep with the generator stopped, and the waking.
#include "bruvio35/gioco.h"
#include "bruvio35/procedures.h"
#include "platform/pc.h"

namespace bruvio35 {

void step_idle_and_sleep(Gioco& g) {
  g.MOVIE_i = static_cast<int16_t>(g.MOVIE_i + 1);
  if (M.BEP2_i == 1) vpc::busy_wait(40000);

  const int A = 6 * g.ALM486_i;
  const bool sound_on = g.SOU_i == 0;
  if (g.MOVIE_i == 1100) {
    paste(g.pic.SONN, g.J_i, g.K_i);
    if (sound_on) vpc::sound(70, 1);
  }
  if (!g.R_s.empty() && g.MOVIE_i > 1100 && g.MOVIE_i < 1620) {
    paste(g.pic.SPAZ, g.J_i, g.K_i);
    if (sound_on) {
      vpc::sound(1000, 0.6);
      vpc::sound(1970, 0.6);
    }
  }
  if (g.MOVIE_i == 1620) {
    paste(g.pic.BRDOR, g.J_i, g.K_i);
    if (sound_on && !card_plays(g.SBL_i, " /q russo1")) vpc::sound(60, 2);
  }
  if (g.MOVIE_i == 1740 + A) {
    g.RALOG_i = 1;
    paste(g.pic.BRDOR2, g.J_i, g.K_i);
    if (sound_on && !card_plays(g.SBL_i, " /q russo2")) vpc::sound(38, 2);
  }
  if (g.MOVIE_i > 1500 - A && !g.R_s.empty()) {
    if (sound_on)
      for (int hz = 100; hz <= 1700; hz += 400) vpc::sound(hz, 0.3);
    g.RALOG_i = 0;
    paste(g.pic.SPAZ, g.J_i, g.K_i);
  }
  if (g.MOVIE_i > 1740 + A) g.MOVIE_i = static_cast<int16_t>(1500 - A);
}

}  // namespace bruvio35
