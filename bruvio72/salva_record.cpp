// The order of the saved-game record.
#include "bruvio72/salva_record.h"

#include "bruvio72/module.h"

namespace bruvio72 {

// Builds the one list that fixes which variables make up a saved game and in what order. It holds
// addresses, not values: 32 come from the caller's arguments and nine from the module state M. The
// list is therefore usable only while the caller's variables live, and whatever goes through it
// reads or writes them directly.
SavedRecord saved_record(int16_t& PUNTI_i, int16_t& IMM_i, int16_t& ALCO_i, int16_t& FAME_i,
                         int16_t& MANG_i, int16_t& STIT_i, int16_t& HH_i, int16_t& IN_i,
                         int16_t& CHH_i, int16_t& CIN_i, int16_t& CJJ_i, int16_t& CKK_i,
                         int16_t& CJ_i, int16_t& CK_i, int16_t& AMMA_i, int16_t& MALE_i,
                         int16_t& INVISI_i, int16_t& JJ_i, int16_t& KK_i, int16_t& J_i,
                         int16_t& K_i, int16_t& OGGET_i, int16_t& COLESTE_i, int16_t& TELETR_i,
                         int16_t& RITORNO_i, int16_t& CMOS_i, int16_t& RMOS_i, int16_t& VC_i,
                         int16_t& ASTRIN_i, int16_t& MAM_i, int16_t& AM_i, int16_t& BOMBA_i) {
  // The record order is not the parameter order: INVISI_i follows VC_i, and AM_i precedes MAM_i.
  // Moving an entry would make existing records load into the wrong variables.
  return {&PUNTI_i,   &M.ZTEMP_f, &M.ZTEST_f,  &IMM_i,     &ALCO_i,     &FAME_i,    &MANG_i,
          &STIT_i,    &HH_i,      &IN_i,       &CHH_i,     &CIN_i,      &CJJ_i,     &CKK_i,
          &CJ_i,      &CK_i,      &AMMA_i,     &MALE_i,    &M.SCHEMI_i, &JJ_i,      &KK_i,
          &J_i,       &K_i,       &OGGET_i,    &COLESTE_i, &TELETR_i,   &RITORNO_i, &CMOS_i,
          &RMOS_i,    &VC_i,      &INVISI_i,   &ASTRIN_i,  &M.MULTA_i,  &M.CONTAMU_i, &AM_i,
          &MAM_i,     &M.OGINV_i, &M.DIARREA_i, &BOMBA_i,  &M.SOU_i,    &M.CONTOG_i};
}

}  // namespace bruvio72
