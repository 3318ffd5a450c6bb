// The play of one board: set-up, the play screen, the pass and its exits.
#include "bruvio72/play/gioco.h"

#include "bruvio72/files/board.h"
#include "bruvio72/procedures.h"
#include "platform/pc.h"
#include "shared/counters.h"
#include "shared/small_files.h"
#include "shared/text_screen.h"

namespace bruvio72 {

namespace {

// The game's constant tables, read afresh at every set-up.
constexpr WholeDirectionSteps kRowSteps = {0, 0, -1, 0, 1, -1, 1, -1, 1};
// Paired with the row steps by index: 0 stands still, 1 to 4 are straight and 5 to 8 diagonal.
// Index 7, for example, is row -1 with column +1, so both tables must keep the same order.
constexpr WholeDirectionSteps kColumnSteps = {0, 1, 0, -1, 0, -1, -1, 1, 1};
constexpr KindTable kKindFirstColumn = {0, 1, 1, 1, 100, 160, 1, 1, 1, 30, 30, 60, 1, 60, 1, 1, 1};
// Counts, not last columns: a draw gives the first column plus 0 to count - 1. Kind 4 thus covers
// 100 to 195 (100 + 95), so a changed first column needs its count changed too.
constexpr KindTable kKindColumns = {0, 196, 196, 196, 96, 36, 196, 196, 136, 166, 166, 136, 196, 66, 196, 196, 196};
constexpr KindTable kKindDotColour = {0, 15, 11, 10, 15, 7, 14, 10, 2, 4, 12, 12, 14, 7, 10, 12, 15};

void read_constant_tables(Gioco& g) {
  g.AXX_i = kRowSteps;
  g.AYY_i = kColumnSteps;
  for (int n = 1; n <= 51; ++n) M.FIGURE_s[n] = std::string(kFigureNames[n]);
  g.VAMIN_i = kKindFirstColumn;
  g.VAMAX_i = kKindColumns;
  g.COLOMU_i = kKindDotColour;
}

using shared::print_at;

}  // namespace

// The board handed in is the module's board: the steps of the play and the procedures they call
// (SCAMBIO, VISCHEMAB, POSVECMOS, SCOPPIO, ...) all read it as M.VAR_s.
void GIOCO(Board& /*VAR_s*/, WholeDirectionSteps& AXX_i, WholeDirectionSteps& AYY_i, int16_t& SCORE_i, int16_t& PUNTI_i,
           int16_t& GE_i) {
  Gioco g(AXX_i, AYY_i, SCORE_i, PUNTI_i, GE_i);
  set_up(g);
  while (pass(g) != Flow::Leave) {}
}

void set_up(Gioco& g) {
  // The probe buffers and generator tables start all 0 with the locals.
  g.MASMUZ_i = 14;
  g.PUNTI_i = 0;
  M.HH_i = 0;
  M.IN_i = 0;
  // The load comes after the zeros above, which would otherwise wipe loaded values; the later
  // SALVATA_i tests keep the new-game start values off a resumed game.
  if (M.SALVATA_i == 1) load_saved_game(g);
  read_constant_tables(g);
  // The text form of a number starts with a blank, so board 3 gives " 3" and position 1 holds the
  // digit.
  M.LIVE_s = vpc::str(M.SCHEMI_i).substr(1, 1);
  g.SOUN_s = "O4L50aeP50aeP50aeP50aeP50gdP10gd";
  g.SOB_s = "O0L50gfedcba";
  {
    ScoreColumn names{}, scores{};
    shared::read_score_file(names, scores);
    g.SCORE_i = shared::score_value(scores[8]);
  }
  vpc::bload("spaz.grh", std::span<uint16_t>(M.SPAZ_i).subspan(1));
  vpc::color(15);
  if (M.BEP2_i == 1 && M.SALVATA_i == 0) {
    vpc::locate(23, 27);
    vpc::print_line("Premi un tasto per iniziare:");
    vpc::sound(2500, 0.8);
    if (vpc::wait_key() == "\x1b") {
      FILEZERO();
      vpc::screen(vpc::Mode::Text);
      vpc::cls();
      vpc::end_program();
    }
  }
  vpc::randomize(vpc::timer());
  // Item count above which the generator stops drawing: 800 to 1199, a draw of 0.5 giving 1000. It
  // reads the machine's RND directly, so a source given to set_draw_source has no effect here.
  g.MASOG_i = static_cast<int16_t>(static_cast<int>(vpc::rnd() * 400.0f) + 800);
  if (M.SALVATA_i == 0) {
    M.ZTEMP_f = 36.6f;
    M.ZTEST_f = 20.0f;
  }
  if (M.BEP_i == 180) {
    g.AUM486_i = 4;
    g.ALM486_i = 34;
  }
  g.PARO_s = "Stitico !! Mangia frutta o verdura!!!                 ";
  if (M.SALVATA_i == 0) {
    M.J_i = 96;
    M.K_i = 16;
    M.KK_i = 3;
    g.MAM_i = 1950;
  }
  if (M.SALVATA_i == 0) place_creature(g);
  CCORPO(g.VC_i, g.CORPO_s, g.CORPO2_s);
}

// GIOCO repeats this until Leave, so EndPass and Go both lead to the next pass. The key is polled
// before the theme and move steps because they work from X_s.
Flow pass(Gioco& g) {
  step_age(g);
  step_poll_key(g);
  step_theme_key(g);
  step_bomb_throw(g);
  if (step_commands(g) == Flow::Leave) return Flow::Leave;
  step_build_screen(g);
  step_move_key(g);
  step_one_way(g);
  step_generator(g);
  step_idle_and_sleep(g);
  if (step_creature(g) == Flow::Leave) return Flow::Leave;
  step_toilet_wait(g);
  if (step_without_key(g) == Flow::EndPass) return Flow::EndPass;
  const Flow moved = step_move(g);
  if (moved == Flow::Leave) return Flow::Leave;
  // A page change skips the effects, needs and probes but still reaches the window step, which
  // handles the redraw.
  if (moved != Flow::PageChange) {
    step_toilet_message(g);
    if (step_effects(g) == Flow::EndPass) return Flow::EndPass;
    if (step_needs(g) == Flow::Leave) return Flow::Leave;
    step_points(g);
    step_probes_and_cell(g);
    step_end_of_move(g);
  }
  step_window(g, moved);
  return Flow::Go;
}

void step_age(Gioco& g) {
  if (g.MAX_i < 19400) g.MAX_i = static_cast<int16_t>(g.MAX_i + 1);
}

void step_poll_key(Gioco& g) { g.X_s = vpc::inkey(); }

void step_theme_key(Gioco& g) {
  if (g.X_s != "\r") return;
  M.TIMAS_i = static_cast<int16_t>(M.TIMAS_i + 1);
  if (M.TIMAS_i > 3) M.TIMAS_i = 0;
  TIPOMAS(M.TIMAS_i);
}

void step_build_screen(Gioco& g) {
  if (g.GE_i == 2) build_play_screen(g);
}

void step_move_key(Gioco& g) { g.R_s = g.X_s.empty() ? std::string() : g.X_s.substr(g.X_s.size() - 1); }

// Without a key the pass still runs on while CONTR_i is not 1, so that the window gets its first
// drawing.
Flow step_without_key(Gioco& g) { return g.R_s.empty() && g.CONTR_i == 1 ? Flow::EndPass : Flow::Go; }

void step_window(Gioco& g, Flow flow) {
  if (flow != Flow::PageChange && g.CONTR_i == 1) return;
  if (g.VISUA_i != 1) {
    VISUALIZZA(g.M_i, g.G_i, M.J_i, M.K_i, M.HH_i, M.IN_i, g.TELETR_i, g.RITORNO_i, g.CONTR_i, g.VVV_s, g.IMM_i,
               g.DOPPIO_i);
  }
  g.VISUA_i = 0;
}

void RITARDI(double XRIT_d) {
  // Waits below 1 are dropped and fractions are cut: 2.9 waits 2.
  if (XRIT_d >= 1) vpc::busy_wait(static_cast<long>(XRIT_d));
}

}  // namespace bruvio72
