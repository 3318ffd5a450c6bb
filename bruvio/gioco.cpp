// GIOCO: the set-up of a game and its pass, step by step.
#include "bruvio/gioco.h"

#include <algorithm>
#include <memory>

#include "bruvio/module.h"
#include "platform/pc.h"
#include "shared/small_files.h"

namespace bruvio {

namespace {

void load(std::string_view file, std::span<uint16_t> buffer) { vpc::bload(file, buffer); }

void load_pictures(Gioco& g) {
  load("angs.grh", g.ANG_i);
  load("topo.grh", g.TOP_i);
  load("dto2.grh", g.DTO2_i);
  load("toinv.grh", g.TOINV_i);
  load("dtinv.grh", g.DTINV_i);
  load("t2.grh", g.T2_i);
  load("t2inv.grh", g.T2INV_i);
  load("riso.grh", g.RISO_i);
  load("spaz.grh", g.SPAZ_i);
  load("cc.grh", g.CC_i);
  load("ccinv.grh", g.CCINV_i);
  load("mt.grh", g.FRON_i);
  load("pesce.grh", g.PESCE_i);
  load("most.grh", g.MOST_i);
  load("most2.grh", g.MOST2_i);
  load("mort.grh", g.MORT_i);
  load("botti.grh", g.BOTTI_i);
  load("bt.grh", g.BT_i);
  load("bb.grh", g.BB_i);
  load("bopo.grh", g.BOPO_i);
  load("boinv.grh", g.BOINV_i);
  load("b2inv.grh", g.B2INV_i);
  load("b2.grh", g.B2_i);
  load("bbo2.grh", g.BBO2_i);
  load("bbinv.grh", g.BBINV_i);
  load("bcinv.grh", g.BCINV_i);
  load("momor.grh", g.MOMOR_i);
  load("momo2.grh", g.MOMO2_i);
  load("indig.grh", g.INDIG_i);
  load("indi2.grh", g.INDI2_i);
  load("water.grh", g.WATER_i);
  load("mor2.grh", g.MOR2_i);
  load("cac1.grh", g.CAC1_i);
  load("cac2.grh", g.CAC2_i);
  load("vech.grh", g.VECH_i);
  load("vech2.grh", g.VECH2_i);
  load("vmor.grh", g.VMOR_i);
  load("vmor2.grh", g.VMOR2_i);
  load("torta.grh", g.TORTA_i);
  load("ang2.grh", g.ANG2_i);
  load("ang3.grh", g.ANG3_i);
  load("mof.grh", g.MOF_i);
  load("mof2.grh", g.MOF2_i);
  load("escr.grh", g.ESCR_i);
  load("schema2.grh", g.SCHEM_i);
  load("fungo.grh", g.FUNGO_i);
  load("avvel.grh", g.AVVEL_i);
  load("brdor.grh", g.BRDOR_i);
  load("brdor2.grh", g.BRDOR2_i);
  load("frutta.grh", g.FRUTTA_i);
  load("sfor.grh", g.SFOR_i);
  load("sonn.grh", g.SONN_i);
}

}  // namespace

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
  do {
    g.RMOS_i = random_whole(1, 146);
    g.CMOS_i = random_whole(1, 32);
    g.VC_i = random_whole(1, 2);
  } while (cell(g.VAR_s, g.RMOS_i, g.CMOS_i) != ' ');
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

void GIOCO(Board& VAR_s, DirectionTable& XX_f, DirectionTable& YY_f, int16_t& SCORE_i, int16_t& PUNTI_i,
           int16_t& UU_i, int16_t& GE_i, int16_t& EXTR_i, int16_t& SOU_i) {
  // The locals of one game are large (the pictures); they live on the heap for its duration.
  auto g = std::make_unique<Gioco>(VAR_s, XX_f, YY_f, SCORE_i, PUNTI_i, UU_i, GE_i, EXTR_i, SOU_i);
  set_up(*g);
  while (pass(*g) != Flow::Death) {
  }
}

}  // namespace bruvio
