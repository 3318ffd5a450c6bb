// The toilet: a visit on an empty stomach, the emptying of a full one, the constipated attempt
// with its wait, and the message of the empty-stomach visit.
#include "bruvio35/gioco.h"
#include "bruvio35/procedures.h"
#include "platform/pc.h"

namespace bruvio35 {

// True comes back only after a full emptying. The visit with MANG_i at 0 and the constipated
// attempt return false and leave their follow-up to step_toilet_message and step_toilet_wait,
// through NIENT_i and GOL_i.
bool toilet_ahead(Gioco& g, int column, int row, bool touched, int side) {
  if (shared::cell(g.VAR_s, column, row) == "6" && touched && g.MANG_i == 0) {
    paste(g.pic.SPAZ, g.GIA_i, g.GIO_i);
    shared::set_cell(g.VAR_s, column, row, " ");
    g.NIENT_i = 1;
  }
  // The visit with MANG_i at 0 has just blanked the cell, so it leaves here.
  if (shared::cell(g.VAR_s, column, row) != "6" || !touched) return false;
  if (g.STIT_i == 1) {
    shared::set_cell(g.VAR_s, column, row, " ");
    emptying_animation(g);
    if (side == kUp) paste(g.pic.SPAZ, g.J_i, g.K_i);
    paste(g.pic.SPAZ, g.GIA_i, g.GIO_i);
    g.MANG_i = 0;
    g.STIT_i = 0;
    return true;
  }
  paste(g.IMM_i == 1 ? g.pic.SFORIMM : g.pic.SFOR, g.J_i, g.K_i);
  vpc::color(14);
  print_at(24, 2, g.PARO_s);
  if (g.SOU_i != 0) vpc::play("P4");
  else if (!card_plays(g.SBL_i, " /q stitic")) vpc::sound(38, 3);
  g.GOL_i = 1;
  if (side == kDown) {
    g.K_i = static_cast<int16_t>(g.K_i - 2);
    g.ZK_f -= 0.1328f;
  }
  return false;
}

void emptying_animation(Gioco& g) {
  const bool immune = g.IMM_i == 1;
  // Eight frames run for each unit of MANG_i, which the caller clears only afterwards. With MANG_i
  // at 5 there are 40 frames, and LG_i rises at frames 8, 16, 24, 32 and 40, moving the blank
  // printed on row 13 one column left each time.
  for (g.TT_i = 1; g.TT_i <= 8 * g.MANG_i; g.TT_i = static_cast<int16_t>(g.TT_i + 1)) {
    if (g.TT_i % 2 == 1) paste(immune ? g.pic.CAC1IMM : g.pic.CAC1, g.J_i, g.K_i);
    else paste(immune ? g.pic.CAC2IMM : g.pic.CAC2, g.J_i, g.K_i);
    vpc::play(g.SOU_i == 0 ? "L60O0a" : "P40");
    vpc::play("P25");
    if (g.TT_i % 8 == 0) g.LG_i = static_cast<int16_t>(g.LG_i + 1);
    print_at(13, g.HG_i - g.LG_i, " ");
  }
  g.LG_i = 0;
}

void step_toilet_message(Gioco& g) {
  if (g.NIENT_i == 1) {
    vpc::color(14);
    print_at(24, 2, "Non mangiando niente, ho perso energia!!");
    add_capped(g.FAME_i, 250);
    if (g.SOU_i == 0 && !card_plays(g.SBL_i, " /q niente"))
      for (int hz = 1000; hz >= 900; hz -= 10) vpc::sound(hz, 0.2);
    g.NIENT_i = 0;
    g.CUNTA_i = 1;
  }
  // The call that prints the message also makes the first count, so from CABA_i at 0 the blanks go
  // out on the 40th call.
  if (g.CUNTA_i == 1) {
    g.CABA_i = static_cast<int16_t>(g.CABA_i + 1);
    if (g.CABA_i == 40) {
      print_at(24, 2, std::string(41, ' '));
      g.CABA_i = 0;
      g.CUNTA_i = 0;
    }
  }
}

void step_toilet_wait(Gioco& g) {
  if (g.GOL_i != 1) return;
  g.PUP_i = static_cast<int16_t>(g.PUP_i + 1);
  if (g.PUP_i == 110) {
    print_at(24, 2, std::string(40, ' '));
    paste(g.IMM_i == 1 ? g.pic.BBO2 : g.pic.DTO2, g.J_i, g.K_i);
    g.PUP_i = 0;
    g.GOL_i = 0;
  }
  // The key is dropped on each waiting pass, the 110th included, so moves count again from the
  // next one.
  g.R_s.clear();
}

}  // namespace bruvio35
