// Saving a game: the board and the saved-game record into "salvaN.dt", the overview map into
// "salvaN.grh"; and SAVEGRAF, which captures a screen block into a picture file.
#include <variant>
#include <vector>

#include "bruvio72/files/salva.h"
#include "bruvio72/module.h"
#include "bruvio72/procedures.h"
#include "platform/pc.h"
#include "shared/picture_format.h"

namespace bruvio72 {

namespace {

// The overview map with its surroundings, and the buffer that holds it.
constexpr int kOverviewX1 = 302, kOverviewY1 = 21, kOverviewX2 = 639, kOverviewY2 = 62;
constexpr std::size_t kOverviewBufferWords = 6500;

std::string board_row(int y) {
  std::string row;
  for (int x = 1; x <= kBoardColumns; ++x) row += M.VAR_s[x][y];
  return row;
}

}  // namespace

// The order of the saved-game record.
SavedRecord saved_record(int16_t& PUNTI_i, int16_t& IMM_i, int16_t& ALCO_i, int16_t& FAME_i,
                         int16_t& MANG_i, int16_t& STIT_i, int16_t& HH_i, int16_t& IN_i,
                         int16_t& CHH_i, int16_t& CIN_i, int16_t& CJJ_i, int16_t& CKK_i,
                         int16_t& CJ_i, int16_t& CK_i, int16_t& AMMA_i, int16_t& MALE_i,
                         int16_t& INVISI_i, int16_t& JJ_i, int16_t& KK_i, int16_t& J_i,
                         int16_t& K_i, int16_t& OGGET_i, int16_t& COLESTE_i, int16_t& TELETR_i,
                         int16_t& RITORNO_i, int16_t& CMOS_i, int16_t& RMOS_i, int16_t& VC_i,
                         int16_t& ASTRIN_i, int16_t& MAM_i, int16_t& AM_i, int16_t& BOMBA_i) {
  return {&PUNTI_i,   &M.ZTEMP_f, &M.ZTEST_f,  &IMM_i,     &ALCO_i,     &FAME_i,    &MANG_i,
          &STIT_i,    &HH_i,      &IN_i,       &CHH_i,     &CIN_i,      &CJJ_i,     &CKK_i,
          &CJ_i,      &CK_i,      &AMMA_i,     &MALE_i,    &M.SCHEMI_i, &JJ_i,      &KK_i,
          &J_i,       &K_i,       &OGGET_i,    &COLESTE_i, &TELETR_i,   &RITORNO_i, &CMOS_i,
          &RMOS_i,    &VC_i,      &INVISI_i,   &ASTRIN_i,  &M.MULTA_i,  &M.CONTAMU_i, &AM_i,
          &MAM_i,     &M.OGINV_i, &M.DIARREA_i, &BOMBA_i,  &M.SOU_i,    &M.CONTOG_i};
}

void SALVA(int16_t& PUNTI_i, int16_t& IMM_i, int16_t& ALCO_i, int16_t& FAME_i, int16_t& MANG_i,
           int16_t& STIT_i, int16_t& HH_i, int16_t& IN_i, int16_t& CHH_i, int16_t& CIN_i,
           int16_t& CJJ_i, int16_t& CKK_i, int16_t& CJ_i, int16_t& CK_i, int16_t& AMMA_i,
           int16_t& MALE_i, int16_t& INVISI_i, int16_t& JJ_i, int16_t& KK_i, int16_t& J_i,
           int16_t& K_i, int16_t& OGGET_i, int16_t& COLESTE_i, int16_t& TELETR_i,
           int16_t& RITORNO_i, int16_t& CMOS_i, int16_t& RMOS_i, int16_t& VC_i, int16_t& ASTRIN_i,
           int16_t& MAM_i, int16_t& AM_i, int16_t& BOMBA_i) {
  {
    vpc::TextOutput file(saved_game_file(M.LIVE_s));
    for (int y = 1; y <= kBoardRows; ++y) {
      file.item(board_row(y));
      file.end_record();
    }
    const SavedRecord record =
        saved_record(PUNTI_i, IMM_i, ALCO_i, FAME_i, MANG_i, STIT_i, HH_i, IN_i, CHH_i, CIN_i,
                     CJJ_i, CKK_i, CJ_i, CK_i, AMMA_i, MALE_i, INVISI_i, JJ_i, KK_i, J_i, K_i,
                     OGGET_i, COLESTE_i, TELETR_i, RITORNO_i, CMOS_i, RMOS_i, VC_i, ASTRIN_i,
                     MAM_i, AM_i, BOMBA_i);
    for (const SavedValue& value : record)
      std::visit([&file](auto* variable) { file.item(*variable); }, value);
    file.end_record();
    file.close();
  }

  std::vector<uint16_t> GRAPHI(kOverviewBufferWords, 0);
  vpc::get_block(kOverviewX1, kOverviewY1, kOverviewX2, kOverviewY2, GRAPHI);
  const std::size_t bytes = shared::block_bytes(kOverviewX2 - kOverviewX1 + 1,
                                                kOverviewY2 - kOverviewY1 + 1, shared::kSixteenColours);
  vpc::bsave(saved_overview_file(M.LIVE_s), GRAPHI, bytes);
}

void SAVEGRAF(int16_t XB1_i, int16_t YB1_i, int16_t XB2_i, int16_t YB2_i, int16_t DIMEN_i,
              const std::string& FILE2_s) {
  std::vector<uint16_t> GRAPHI(DIMEN_i > 0 ? static_cast<std::size_t>(DIMEN_i) : 0, 0);
  vpc::get_block(XB1_i, YB1_i, XB2_i, YB2_i, GRAPHI);
  vpc::bsave(FILE2_s, GRAPHI, GRAPHI.size());
}

}  // namespace bruvio72
