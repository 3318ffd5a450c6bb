// The needs of a full pass: hunger, the energy, alcohol and fill gauges, the clearing of the
// message line, and the deaths by drink, hunger and indigestion.
#include <algorithm>
#include <cmath>

#include "bruvio35/gioco.h"
#include "bruvio35/procedures.h"
#include "platform/pc.h"

namespace bruvio35 {

namespace {

const std::string kBlock(1, '\xDB');

// The tune after a death picture: the sound-off rest, the card's sound, or the speaker tune.
void after_picture(const Gioco& g, std::string_view tune, std::string_view card_sound,
                   std::string_view rest_without_sound) {
  if (g.SOU_i != 0) vpc::play(rest_without_sound);
  else if (!card_plays(g.SBL_i, card_sound)) vpc::play(tune);
}

// A rest that only the speaker plays.
void speaker_rest(const Gioco& g, std::string_view rest) {
  if (g.SBL_i == 0) vpc::play(rest);
}

// One round of a death: first picture, tune, what is printed, rest; second picture, tune.
// The drunk death takes off whatever a kill of this game left in LEVA_i.
Flow drunk_death(Gioco& g) {
  for (int round = 1; round <= 6 - g.LEVA_i; ++round) {
    paste(g.pic.UBRI, g.J_i, g.K_i);
    if (g.SOU_i != 0) vpc::play("P20");
    else if (g.SBL_i == 0) vpc::play("L40O1agf");
    print_at(24, 1, padded("    il bruvio ha bevuto troppo!!!", 41));
    speaker_rest(g, "P40");
    paste(g.pic.UBRI2, g.J_i, g.K_i);
    after_picture(g, "cdb", " /q brmo2", "P20");
    print_at(24, 1, std::string(77, ' '));
    speaker_rest(g, "P40");
  }
  M.RESE_i = 0;
  return Flow::Leave;
}

Flow starvation(Gioco& g) {
  if (g.SBL_i > 0) g.LEVA_i = 3;
  vpc::color(10);
  for (int round = 1; round <= 6 - g.LEVA_i; ++round) {
    paste(g.pic.MOF, g.J_i, g.K_i);
    after_picture(g, "L40O1agf", " /q brmort", "P20");
    print_at(24, 9, std::string(23, ' '));
    speaker_rest(g, "P40");
    paste(g.pic.MOF2, g.J_i, g.K_i);
    after_picture(g, "cdb", " /q brmo2", "P20");
    print_at(24, 1, padded(g.AMMA_i == 0 ? "              Affamato!!!" : "         Affamato e malato!!!", 41));
    speaker_rest(g, "P40");
  }
  M.RESE_i = 0;
  return Flow::Leave;
}

Flow indigestion(Gioco& g) {
  if (g.SBL_i > 0) g.LEVA_i = 5;
  for (int round = 1; round <= 8 - g.LEVA_i; ++round) {
    paste(g.pic.INDI2, g.J_i, g.K_i);
    after_picture(g, "O1L30fec", " /q indig", "P10");
    print_at(24, 10, std::string(29, ' '));
    speaker_rest(g, "P55");
    paste(g.pic.INDIG, g.J_i, g.K_i);
    after_picture(g, "O0bab", " /q indig2", "P10");
    vpc::color(14);
    vpc::locate(24, 15 - 5 * g.HD_i);
    if (g.FGO_i == 0) vpc::print("Indigestione!!!" + std::string(48, ' '));
    if (g.FGO_i == 1) {
      g.HD_i = 0;
      vpc::color(2);
      vpc::print(padded("Fungo Velenoso!!!", 39));
    }
    if (g.HD_i == 1) {
      vpc::color(2);
      print_at(24, 26, padded("muro verde!!!", 32));
    }
    vpc::play("P55");
  }
  M.RESE_i = 0;
  return Flow::Leave;
}

int16_t rounded(float value) { return static_cast<int16_t>(std::nearbyint(value)); }

}  // namespace

Flow step_needs(Gioco& g) {
  if (g.BLOC_i == 0) {
    g.MALE_i = static_cast<int16_t>(g.AMMA_i + 1);
    add_capped(g.FAME_i, g.MALE_i);
  }

  g.DISP_i = std::max<int16_t>(rounded(static_cast<float>(g.UU_i - g.FAME_i + 1150) / 100.0f), 0);
  const int energy = std::min<int>(g.DISP_i, 16);
  vpc::color(g.AMMA_i > 0 ? 7 : 12);
  vpc::locate(9, 43);
  vpc::print_line(std::string(energy, '\xDB') + std::string(16 - energy, ' '));

  g.ALCO_i = std::min<int16_t>(g.ALCO_i, 15);
  if (g.ALCO_i > 0) {
    for (int j = 0; j < g.ALCO_i; ++j) {
      vpc::color(j <= 10 ? 4 : j <= 13 ? 2 : 12);
      vpc::locate(13, 63 + j);
      vpc::print_line(kBlock);
    }
    print_at(13, 63 + g.ALCO_i, " ");
  }
  if (g.ALCO_i >= 15) return drunk_death(g);

  g.MANG_i = std::min<int16_t>(g.MANG_i, 15);
  if (g.MANG_i > 0) {
    for (int j = 0; j < g.MANG_i; ++j) {
      vpc::color(j >= 11 && j <= 13 ? 2 : j == 14 ? 12 : g.STIT_i == 1 ? 5 : 7);
      vpc::locate(13, 43 + j);
      vpc::print_line(kBlock);
    }
    if (g.MANG_i < 15) print_at(13, 43 + g.MANG_i, " ");
    g.HG_i = static_cast<int16_t>(g.MANG_i + 43);
  }
  if (g.FAME_i >= g.UU_i + 1150) return starvation(g);

  add_capped(g.FH_i, 1);
  if (g.FH_i == 30) print_at(24, 1, std::string(78, ' '));

  if (g.MANG_i >= 13) return indigestion(g);
  return Flow::Go;
}

}  // namespace bruvio35
