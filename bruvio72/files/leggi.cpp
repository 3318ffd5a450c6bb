// Reading a saved game back: the board rows and the saved-game record of "salvaN.dt", then the
// board rebuilt from its rows, dead creatures standing again.
#include <variant>

#include "bruvio72/files/board.h"
#include "bruvio72/files/salva.h"
#include "bruvio72/play/gioco.h"
#include "bruvio72/procedures.h"
#include "platform/pc.h"

namespace bruvio72 {

namespace {

void read_value(vpc::TextInput& file, int16_t* variable) { *variable = file.read_int(); }
void read_value(vpc::TextInput& file, float* variable) { *variable = file.read_single(); }

}  // namespace

void LEGGI(int16_t& PUNTI_i, int16_t& IMM_i, int16_t& ALCO_i, int16_t& FAME_i, int16_t& MANG_i,
           int16_t& STIT_i, int16_t& HH_i, int16_t& IN_i, int16_t& CHH_i, int16_t& CIN_i,
           int16_t& CJJ_i, int16_t& CKK_i, int16_t& CJ_i, int16_t& CK_i, int16_t& AMMA_i,
           int16_t& MALE_i, int16_t& INVISI_i, int16_t& JJ_i, int16_t& KK_i, int16_t& J_i,
           int16_t& K_i, int16_t& OGGET_i, int16_t& COLESTE_i, int16_t& TELETR_i,
           int16_t& RITORNO_i, int16_t& CMOS_i, int16_t& RMOS_i, int16_t& VC_i, int16_t& ASTRIN_i,
           int16_t& MAM_i, int16_t& AM_i, int16_t& BOMBA_i) {
  M.UX_i = 196;
  {
    vpc::TextInput file(saved_game_file(M.LIVE_s));
    for (int y = 1; y <= kBoardRows; ++y) M.BASE_s[y] = file.read_string();
    const SavedRecord record =
        saved_record(PUNTI_i, IMM_i, ALCO_i, FAME_i, MANG_i, STIT_i, HH_i, IN_i, CHH_i, CIN_i,
                     CJJ_i, CKK_i, CJ_i, CK_i, AMMA_i, MALE_i, INVISI_i, JJ_i, KK_i, J_i, K_i,
                     OGGET_i, COLESTE_i, TELETR_i, RITORNO_i, CMOS_i, RMOS_i, VC_i, ASTRIN_i,
                     MAM_i, AM_i, BOMBA_i);
    for (const SavedValue& value : record)
      std::visit([&file](auto* variable) { read_value(file, variable); }, value);
  }
  for (int y = 1; y <= kBoardRows; ++y) {
    const std::string& line = M.BASE_s[y];
    for (int x = 1; x <= kBoardColumns; ++x) {
      std::string& code = M.VAR_s[x][y];
      code = x <= static_cast<int>(line.size()) ? line.substr(static_cast<std::size_t>(x - 1), 1)
                                                : std::string();
      if (code == "8") code = "M";
      if (code == "9") code = "V";
      if (code == "U") M.UY_i = static_cast<int16_t>(y);
    }
  }
}

// Resuming the saved game of slot LIVE_s at the set-up of the play.
void load_saved_game(Gioco& g) {
  LEGGI(g.PUNTI_i, g.IMM_i, g.ALCO_i, g.FAME_i, g.MANG_i, g.STIT_i, M.HH_i, M.IN_i, M.CHH_i,
        M.CIN_i, M.CJJ_i, M.CKK_i, M.CJ_i, M.CK_i, g.AMMA_i, g.MALE_i, g.INVISI_i, M.JJ_i,
        M.KK_i, M.J_i, M.K_i, g.OGGET_i, g.COLESTE_i, g.TELETR_i, g.RITORNO_i, g.CMOS_i,
        g.RMOS_i, g.VC_i, g.ASTRIN_i, g.MAM_i, g.AM_i, g.BOMBA_i);
}

}  // namespace bruvio72
