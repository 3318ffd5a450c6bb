// GIOCO: the set-up of a game and the order of its pass with its exits.
#include "bruvio35/gioco.h"

#include "bruvio35/procedures.h"
#include "platform/pc.h"
#include "shared/small_files.h"

namespace bruvio35 {

// The parameters are references, so points, score and the sound setting changed in play reach the
// caller at once. Only Flow::Leave ends the loop; Go and EndPass both lead to another pass.
void GIOCO(Board& VAR_s, DirectionSteps& XX_f, DirectionSteps& YY_f, int16_t& SCORE_i, int16_t& PUNTI_i, int16_t& UU_i,
           int16_t& GE_i, int16_t& EXTR_i, int16_t& SOU_i, int16_t& SBL_i) {
  Gioco g(VAR_s, XX_f, YY_f, SCORE_i, PUNTI_i, UU_i, GE_i, EXTR_i, SOU_i, SBL_i);
  set_up(g);
  while (pass(g) != Flow::Leave) {}
  // Leaving the game frees the buffers with the locals.
}

void set_up(Gioco& g) {
  g.PUNTI_i = 0;
  g.SOUN_s = "O4L50aeP50aeP50aeP50aeP50gdP10gd";
  g.SOB_s = "O0L50gfedcba";
  {
    vpc::TextInput scores(shared::kScoreFile);
    // Each pair overwrites the one before, so the eighth name and score are what remain for
    // SCORE_i.
    for (int n = 1; n <= 8; ++n) {
      g.NOME_s = scores.read_string();
      g.SCORE_s = scores.read_string();
    }
  }
  g.SCORE_i = shared::score_value(g.SCORE_s);
  vpc::randomize(vpc::timer());
  vpc::screen(vpc::Mode::Ega320);
  vpc::cls();
  load_pictures(g);
  g.ZPOSI_f = 0.1075f;
  g.ZPOSI2_f = 0.1095f;
  if (M.BEP_i == 180) g.AUM486_i = 4;
  if (g.SBL_i == 0 && M.BEP_i == 180) g.ALM486_i = 34;
  g.PARO_s = "Stitico !! Mangia frutta o verdura!!!                 ";
  // The pixel position of window cell (3, 2): 40 * 3 - 24 = 96 and 16 * 2 - 16 = 16.
  g.J_i = 96;
  g.K_i = 16;
  g.KK_i = 3;
  g.MAM_i = static_cast<int16_t>(3000 - 3 * g.UU_i);
  g.FH_i = 40;
  // Must come before CORPO_s is chosen, since the placement is handed VC_i to set the kind.
  place_creature(g);
  g.CORPO_s = g.VC_i == 1 ? "Mostro:" : "Vecchio:";
}

Flow pass(Gioco& g) {
  if (head_of_pass(g) == Flow::Leave) return Flow::Leave;
  step_play_screen(g);
  step_generator(g);
  step_idle_and_sleep(g);
  step_creature(g);
  if (step_contact(g) == Flow::Leave) return Flow::Leave;
  step_toilet_wait(g);
  if (step_without_key(g) == Flow::EndPass) return Flow::EndPass;
  const Flow moved = step_move(g);
  // A page change skips the steps from the toilet message to the end of the move and goes straight
  // to the redraw.
  if (moved != Flow::PageChange) {
    step_toilet_message(g);
    step_effects(g);
    if (step_needs(g) == Flow::Leave) return Flow::Leave;
    step_points(g);
    step_probes_and_cell(g);
    step_end_of_move(g);
  }
  step_window(g, moved);
  return Flow::Go;
}

// Without a key the pass stops before the move, after the generator and the creature have run.
// While CONTR_i is still 0 it goes on, so that the window gets its first redraw.
Flow step_without_key(Gioco& g) { return g.R_s.empty() && g.CONTR_i == 1 ? Flow::EndPass : Flow::Go; }

// Text already at or beyond the width comes back whole, never cut.
std::string padded(std::string_view text, std::size_t width) {
  std::string s(text);
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

}  // namespace bruvio35
