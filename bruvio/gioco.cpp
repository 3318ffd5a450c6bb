// GIOCO: the set-up of a game and its pass, step by step.
#include "bruvio/gioco.h"

#include <algorithm>
#include <memory>

#include "bruvio/module.h"
#include "platform/pc.h"
#include "shared/small_files.h"

namespace bruvio {

// Edition 3.5's set-up reads the high-score file into its own locals and sets its speed
// locals; the constipation message and the creature's placement differ too.
void set_up(Gioco& g) {
  g.PUNTI_i = 0;
  g.SOUN_s = "O4L50aeP50aeP50aeP50aeP50gdP10gd";
  g.SOB_s = "O0L50gfedcba";
  // The score threshold: the eighth pair of the high-score file.
  ScoreColumn names{}, scores{};
  shared::read_score_file(names, scores);
  g.SCORE_i = shared::score_value(scores[8]);
  vpc::randomize(vpc::timer());
  vpc::screen(vpc::Mode::Ega320);
  vpc::cls();
  load_pictures(g);
  g.PARO_s = "Stitico !!... Mangia la frutta!!!....";
  g.J_i = 96;
  g.K_i = 16;
  g.KK_i = 3;
  g.MAM_i = static_cast<int16_t>(3000 - 3 * g.UU_i);
  g.FH_i = 40;
  place_creature(g);
  g.CORPO_s = g.VC_i == 1 ? "Mostro:" : "Vecchio:";
}

Flow pass(Gioco& g) {
  step_head(g);
  step_generator(g);
  step_idle_and_sleep(g);
  if (step_creature(g) == Flow::Death) return Flow::Death;
  step_toilet_wait(g);
  if (g.R_s.empty() && g.CONTR_i == 1) return Flow::EndPass;
  if (step_move(g) != Flow::Redraw) {
    step_effects(g);
    if (step_needs(g) == Flow::Death) return Flow::Death;
    step_points(g);
    step_probes_and_cell(g);
    step_end_of_move(g);
  }
  if (g.CONTR_i == 1) return Flow::EndPass;
  redraw_window(g);
  return Flow::EndPass;
}

void GIOCO(Board& VAR_s, DirectionSteps& XX_f, DirectionSteps& YY_f, int16_t& SCORE_i, int16_t& PUNTI_i, int16_t& UU_i,
           int16_t& GE_i, int16_t& EXTR_i, int16_t& SOU_i) {
  // The locals of one game are large (the pictures); they live on the heap for its duration.
  auto g = std::make_unique<Gioco>(VAR_s, XX_f, YY_f, SCORE_i, PUNTI_i, UU_i, GE_i, EXTR_i, SOU_i);
  set_up(*g);
  while (pass(*g) != Flow::Death) {}
}

}  // namespace bruvio
