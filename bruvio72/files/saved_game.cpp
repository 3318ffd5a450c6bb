// A saved game taken from the play of a board, and given back to it when the game is resumed:
// the play's locals, the module's values of the record, and the hero's two places.
#include "bruvio72/files/salva.h"
#include "bruvio72/module.h"
#include "bruvio72/play/gioco.h"

namespace bruvio72 {

namespace {

// Each value of the saved game beside the variable that holds it in the play or the module
// (the two places apart, which are taken and restored whole).
template <class Saved, class F>
void each_held_value(Saved& s, Gioco& g, F&& f) {
  f(s.PUNTI_i, g.PUNTI_i);
  f(s.ZTEMP_f, M.ZTEMP_f);
  f(s.ZTEST_f, M.ZTEST_f);
  f(s.IMM_i, g.IMM_i);
  f(s.ALCO_i, g.ALCO_i);
  f(s.FAME_i, g.FAME_i);
  f(s.MANG_i, g.MANG_i);
  f(s.STIT_i, g.STIT_i);
  f(s.AMMA_i, g.AMMA_i);
  f(s.MALE_i, g.MALE_i);
  f(s.SCHEMI_i, M.SCHEMI_i);
  f(s.OGGET_i, g.OGGET_i);
  f(s.COLESTE_i, g.COLESTE_i);
  f(s.TELETR_i, g.TELETR_i);
  f(s.RITORNO_i, g.RITORNO_i);
  f(s.CMOS_i, g.CMOS_i);
  f(s.RMOS_i, g.RMOS_i);
  f(s.VC_i, g.VC_i);
  f(s.INVISI_i, g.INVISI_i);
  f(s.ASTRIN_i, g.ASTRIN_i);
  f(s.MULTA_i, M.MULTA_i);
  f(s.CONTAMU_i, M.CONTAMU_i);
  f(s.AM_i, g.AM_i);
  f(s.MAM_i, g.MAM_i);
  f(s.OGINV_i, M.OGINV_i);
  f(s.DIARREA_i, M.DIARREA_i);
  f(s.BOMBA_i, g.BOMBA_i);
  f(s.SOU_i, M.SOU_i);
  f(s.CONTOG_i, M.CONTOG_i);
}

}  // namespace

SavedGame saved_game_of(Gioco& g) {
  SavedGame saved;
  each_held_value(saved, g, [](auto& value, const auto& variable) { value = variable; });
  saved.hero = hero_place();
  saved.return_place = M.return_place;
  return saved;
}

void resume_saved_game(Gioco& g, const SavedGame& saved) {
  each_held_value(saved, g, [](const auto& value, auto& variable) { variable = value; });
  restore_hero_place(saved.hero);
  M.return_place = saved.return_place;
}

}  // namespace bruvio72
