// A saved game: the 41 values of the saved-game record, what SALVA writes and LEGGI gives back,
// and the files of a slot.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "bruvio72/hero_place.h"

namespace bruvio72 {

struct Gioco;

// The fields stand in the record's order, but for the hero's place: its window origin is
// written ninth and tenth, his cell and pixel position twentieth to twenty-third.
struct SavedGame {
  int16_t PUNTI_i = 0;     // points
  float ZTEMP_f = 0;       // body temperature
  float ZTEST_f = 0;       // outside temperature
  int16_t IMM_i = 0;       // 1 while immune
  int16_t ALCO_i = 0;      // alcohol
  int16_t FAME_i = 0;      // hunger
  int16_t MANG_i = 0;      // stomach fill
  int16_t STIT_i = 0;      // 1: bowels ready
  HeroPlace hero;          // where the hero stands
  HeroPlace return_place;  // where his teleport trip out began
  int16_t AMMA_i = 0;      // sickness
  int16_t MALE_i = 0;      // hunger added per pass
  int16_t SCHEMI_i = 0;    // board number
  int16_t OGGET_i = 0;     // items taken
  int16_t COLESTE_i = 0;   // cholesterol
  int16_t TELETR_i = 0;    // teleport state
  int16_t RITORNO_i = 0;   // 1: the next teleport brings him back
  int16_t CMOS_i = 0;      // the creature's row
  int16_t RMOS_i = 0;      // the creature's column
  int16_t VC_i = 0;        // the creature's kind: 1 monster, 2 old man
  int16_t INVISI_i = 0;    // 1: the creature is invisible
  int16_t ASTRIN_i = 0;    // fruit or vegetables still needed
  int16_t MULTA_i = 0;     // one-way rule
  int16_t CONTAMU_i = 0;   // full redraws counted while the one-way rule is lifted
  int16_t AM_i = 0;        // immunity elapsed
  int16_t MAM_i = 0;       // immunity length
  int16_t OGINV_i = 0;     // 1: items hidden
  int16_t DIARREA_i = 0;   // the creature's diarrhoea
  int16_t BOMBA_i = 0;     // bombs carried
  int16_t SOU_i = 0;       // 1: sound off
  int16_t CONTOG_i = 0;    // items on the board
};

// The record, value by value in the order of the file (SavedGame or const SavedGame).
template <class Saved>
auto saved_record(Saved& s) {
  return std::tie(s.PUNTI_i, s.ZTEMP_f, s.ZTEST_f, s.IMM_i, s.ALCO_i, s.FAME_i, s.MANG_i, s.STIT_i, s.hero.HH_i,
                  s.hero.IN_i, s.return_place.HH_i, s.return_place.IN_i, s.return_place.JJ_i, s.return_place.KK_i,
                  s.return_place.J_i, s.return_place.K_i, s.AMMA_i, s.MALE_i, s.SCHEMI_i, s.hero.JJ_i, s.hero.KK_i,
                  s.hero.J_i, s.hero.K_i, s.OGGET_i, s.COLESTE_i, s.TELETR_i, s.RITORNO_i, s.CMOS_i, s.RMOS_i, s.VC_i,
                  s.INVISI_i, s.ASTRIN_i, s.MULTA_i, s.CONTAMU_i, s.AM_i, s.MAM_i, s.OGINV_i, s.DIARREA_i, s.BOMBA_i,
                  s.SOU_i, s.CONTOG_i);
}
static_assert(std::tuple_size_v<decltype(saved_record(std::declval<SavedGame&>()))> == 41);

// The saved game taken from a play and its module, and given back to them.
SavedGame saved_game_of(Gioco& g);
void resume_saved_game(Gioco& g, const SavedGame& saved);

// The files of slot LIVE_s: the saved game, its overview picture and the slot's thumbnail,
// whose presence marks the slot as filled.
inline std::string saved_game_file(const std::string& LIVE_s) { return "salva" + LIVE_s + ".dt"; }
inline std::string saved_overview_file(const std::string& LIVE_s) { return "salva" + LIVE_s + ".grh"; }
inline std::string slot_thumbnail_file(const std::string& LIVE_s) { return "parti" + LIVE_s + ".grh"; }

}  // namespace bruvio72
