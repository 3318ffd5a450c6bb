// The saved-game record: the 41 values of a saved game in the order they are written and read
// back, each the address of the variable it comes from (the play's values passed to SALVA and
// LEGGI, and the module's own).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>

namespace bruvio72 {

inline constexpr int kSavedValues = 41;
using SavedValue = std::variant<int16_t*, float*>;
using SavedRecord = std::array<SavedValue, kSavedValues>;

// The arguments are those of SALVA and LEGGI, in their order.
SavedRecord saved_record(int16_t& PUNTI_i, int16_t& IMM_i, int16_t& ALCO_i, int16_t& FAME_i,
                         int16_t& MANG_i, int16_t& STIT_i, int16_t& HH_i, int16_t& IN_i,
                         int16_t& CHH_i, int16_t& CIN_i, int16_t& CJJ_i, int16_t& CKK_i,
                         int16_t& CJ_i, int16_t& CK_i, int16_t& AMMA_i, int16_t& MALE_i,
                         int16_t& INVISI_i, int16_t& JJ_i, int16_t& KK_i, int16_t& J_i,
                         int16_t& K_i, int16_t& OGGET_i, int16_t& COLESTE_i, int16_t& TELETR_i,
                         int16_t& RITORNO_i, int16_t& CMOS_i, int16_t& RMOS_i, int16_t& VC_i,
                         int16_t& ASTRIN_i, int16_t& MAM_i, int16_t& AM_i, int16_t& BOMBA_i);

// The files of slot LIVE_s: the saved game, its overview picture and the slot's thumbnail,
// whose presence marks the slot as filled.
inline std::string saved_game_file(const std::string& LIVE_s) { return "salva" + LIVE_s + ".dt"; }
inline std::string saved_overview_file(const std::string& LIVE_s) { return "salva" + LIVE_s + ".grh"; }
inline std::string slot_thumbnail_file(const std::string& LIVE_s) { return "parti" + LIVE_s + ".grh"; }

}  // namespace bruvio72
