// Resuming the saved game of slot LIVE_s at the set-up of the play.
#include "bruvio72/gioco.h"
#include "bruvio72/later_steps.h"
#include "bruvio72/procedures.h"

namespace bruvio72 {

void load_saved_game(Gioco& g) {
  LEGGI(g.PUNTI_i, g.IMM_i, g.ALCO_i, g.FAME_i, g.MANG_i, g.STIT_i, M.HH_i, M.IN_i, M.CHH_i,
        M.CIN_i, M.CJJ_i, M.CKK_i, M.CJ_i, M.CK_i, g.AMMA_i, g.MALE_i, g.INVISI_i, M.JJ_i,
        M.KK_i, M.J_i, M.K_i, g.OGGET_i, g.COLESTE_i, g.TELETR_i, g.RITORNO_i, g.CMOS_i,
        g.RMOS_i, g.VC_i, g.ASTRIN_i, g.MAM_i, g.AM_i, g.BOMBA_i);
}

}  // namespace bruvio72
