// The hero's sleep when idle: a yawn, then sleep, a snore, and a key that wakes him; the sick
// sleeper's sweep of tones.
#include "bruvio72/play/gioco.h"
#include "bruvio72/play/sounds.h"
#include "bruvio72/procedures.h"
#include "platform/pc.h"
#include "shared/counters.h"

namespace bruvio72 {

namespace {

// Drives the idle hero from one counter, g.MOVIE_i, which goes up once a pass and triggers
// pictures and tones when it equals 1100, 1620 and 1740 + A. The step raises it before the
// sequence reads it, and equality tests mean a skipped value loses its event. A key waiting in
// g.R_s above 1500 - A plays the rising tones and clears g.RALOG_i.
void wake_up_sweep() {
  for (int f = 100; f <= 1700; f += 400) tone(f, 0.3);
}

}  // namespace

void step_idle_and_sleep(Gioco& g) {
  shared::add_capped(g.MOVIE_i, 1);
  if (M.BEP2_i == 1) RITARDI(40000);
  sleep_sequence(g);
}

void sleep_sequence(Gioco& g) {
  const int A = 6 * g.ALM486_i;
  const bool key = !g.R_s.empty();
  const bool healthy = g.AMMA_i == 0;
  if (g.MOVIE_i == 1100) {
    picture_if_on_screen(M.J_i, M.K_i, 580, "sonn.grh");
    tone(70, 1);
  }
  if (key && g.MOVIE_i > 1100 && g.MOVIE_i < 1620) {
    if (M.J_i >= 0 && M.K_i >= 0) erase_cell_on_screen(M.J_i, M.K_i);
    tone(1000, 0.6);
    tone(1970, 0.6);
  }
  if (g.MOVIE_i == 1620) {
    picture_if_on_screen(M.J_i, M.K_i, 580, healthy ? "brdor.grh" : "brdorma.grh");
    tone(60, 2);
  }
  if (g.MOVIE_i == 1740 + A) {
    g.RALOG_i = 1;
    picture_if_on_screen(M.J_i, M.K_i, 580, healthy ? "brdor2.grh" : "brdorm2.grh");
    if (!healthy) {
      g.MAXM_i = g.AMMA_i > 1 ? 5 : 10;
      g.MALAT_i = random_whole(1, g.MAXM_i);
      // The sweep calls vpc::sound directly, so the sound flag has to be tested here.
      if (g.MALAT_i == 1 && M.SOU_i == 0) {
        g.SUONA_i = random_whole(2500, 2999);
        g.SUONA2_i = random_whole(1000, 1499);
        for (int f = g.SUONA_i; f >= g.SUONA2_i; f -= 220) vpc::sound(f, 0.2);
      }
    }
    tone(38, 2);
  }
  if (g.MOVIE_i > 1500 - A && key) {
    wake_up_sweep();
    g.RALOG_i = 0;
    if (M.J_i >= 0 && M.K_i >= 0) erase_cell_on_screen(M.J_i, M.K_i);
  }
  // Going back to 1500 - A instead of 0 keeps him asleep. With A = 0 the count runs 1740, 1741,
  // back to 1500, so the snore returns every 241 passes.
  if (g.MOVIE_i > 1740 + A) g.MOVIE_i = static_cast<int16_t>(1500 - A);
}

}  // namespace bruvio72
