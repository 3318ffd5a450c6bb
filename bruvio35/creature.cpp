// The creature, the monster or the old man: its placement, its random walk with the distance
// gauge, its drawing and relocation, the immunity clock, and its contact with the hero.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "bruvio35/gioco.h"
#include "bruvio35/procedures.h"
#include "platform/pc.h"
#include "shared/board_cells.h"
#include "shared/play_window.h"

namespace bruvio35 {

namespace {

// The codes the creature may step onto.
constexpr std::string_view kWalkable = "/ 2346A*)(+-'";

bool walkable(const std::string& code) { return code.size() == 1 && kWalkable.find(code[0]) != std::string_view::npos; }

// Under the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int16_t rounded(float value) { return static_cast<int16_t>(std::nearbyint(value)); }

// Tries up to eight random directions and takes the first whose cell is walkable. If all eight are
// refused, the creature stays where it is and the gauge and dots are left alone. RMOS_i holds the
// column and CMOS_i the row, so YY_f steps columns and XX_f steps rows.
void random_walk(Gioco& g) {
  for (int attempt = 1; attempt <= 8; ++attempt) {
    const int16_t F = random_between(1, 8);
    const int column = g.RMOS_i + static_cast<int>(g.YY_f[F]);
    const int row = g.CMOS_i + static_cast<int>(g.XX_f[F]);
    if (!walkable(shared::cell(g.VAR_s, column, row))) continue;
    // The old cell is saved before the move because draw_creature wipes the picture there.
    g.RCON_i = g.RMOS_i;
    g.CCON_i = g.CMOS_i;
    g.RMOS_i = static_cast<int16_t>(column);
    g.CMOS_i = static_cast<int16_t>(row);
    const long dr = g.CMOS_i - g.KK_i, dc = g.RMOS_i - g.JJ_i;
    g.DIS_i = rounded(std::sqrt(static_cast<float>(dr * dr + dc * dc)) / 8.5f);
    vpc::color(g.VC_i == 1 ? 2 : 8);
    vpc::locate(17, 49);
    // 85 columns away in the same row gives 85 / 8.5 = 10 blocks. The clamp keeps both string
    // lengths from going negative, and the padding to 24 wipes the rest of a longer bar.
    const int blocks = std::clamp<int>(g.DIS_i, 0, 24);
    vpc::print_line(std::string(blocks, '\xDB') + std::string(24 - blocks, ' '));
    g.ESMUZ_i = random_between(1, 50);
    // The cell just entered is overwritten, so an item lying there is lost; one step in fifty
    // writes the code '/' instead of a blank.
    shared::set_cell(g.VAR_s, g.RMOS_i, g.CMOS_i, g.ESMUZ_i == 1 ? "/" : " ");
    shared::overview_dot(g.RCON_i, g.CCON_i, g.ESMUZ_i == 1 ? 8 : 0);
    shared::overview_dot(g.RMOS_i, g.CMOS_i, g.VC_i == 1 ? 10 : 11);
    return;
  }
}

void draw_creature(Gioco& g) {
  const int ABRIG = g.RMOS_i - g.IN_i, ABCOL = g.CMOS_i - g.HH_i;
  const int ABRCON = g.RCON_i - g.IN_i, ABCCON = g.CCON_i - g.HH_i;
  // Cells are 40 by 16 pixels: window column 3, row 2 gives x 96, y 16. The positions are set even
  // when nothing is drawn, because step_contact compares them with the hero's.
  g.JN_i = static_cast<int16_t>(40 * ABRIG - 24);
  g.KN_i = static_cast<int16_t>(16 * ABCOL - 16);
  g.JC_i = static_cast<int16_t>(40 * ABRCON - 24);
  g.KC_i = static_cast<int16_t>(16 * ABCCON - 16);
  g.GG_i = 0;
  // The old cell must lie inside the window, while the new one may be one cell outside it. A
  // creature walking out is therefore still wiped from its last cell, though not drawn again.
  if (!(ABRIG >= 0 && ABRIG <= 8 && ABCOL >= 0 && ABCOL <= 12 && ABRCON >= 1 && ABRCON <= 7 && ABCCON >= 1 &&
        ABCCON <= 11))
    return;
  g.GG_i = 1;
  paste(g.ESMUZ_i == 1 ? g.pic.ESCR : g.pic.SPAZ, g.JC_i, g.KC_i);
  if (!(ABRIG >= 1 && ABRIG <= 7 && ABCOL >= 1 && ABCOL <= 11)) return;
  // relocation raises SU_i once a pass, which makes the two frames alternate.
  const bool even = g.SU_i % 2 == 0;
  if (g.VC_i == 1) paste(even ? g.pic.MOST : g.pic.MOST2, g.JN_i, g.KN_i);
  else paste(even ? g.pic.VECH : g.pic.VECH2, g.JN_i, g.KN_i);
  if (g.SOU_i == 0) {
    if (g.VC_i == 1) vpc::play(even ? "L50O1c" : "L50O1a");
    else vpc::play(even ? "L50O0c" : "L50O0a");
  }
}

void immunity_clock(Gioco& g) {
  if (g.IMM_i == 1) {
    g.CERT_i = static_cast<int16_t>(g.CERT_i + 1);
    // AM_i advances once every AUM486_i + 2 passes: every 2 with AUM486_i at 0, every 6 with it at
    // 4.
    if (g.CERT_i == g.AUM486_i + 2) {
      g.CERT_i = 0;
      g.AM_i = static_cast<int16_t>(g.AM_i + 1);
    }
    // With MAM_i 3000 and AM_i 0 the bar is 30 cells long; 35 is the most it shows. The space
    // printed after it wipes the cell lost as it shrinks.
    g.IMU_i = std::min<int16_t>(rounded(static_cast<float>(g.MAM_i - g.AM_i) / 100.0f), 35);
    vpc::color(14);
    vpc::locate(21, 43);
    vpc::print_line(std::string(std::max<int>(g.IMU_i, 0), '\xDB') + " ");
  }
  // AM_i rises by single steps, so the test for equality cannot be jumped over. The length of the
  // next immunity is drawn here, when the current one ends.
  if (g.AM_i == g.MAM_i) {
    g.AM_i = 0;
    g.IMM_i = 0;
    if (g.SOU_i == 0 && !card_plays(g.SBL_i, " /q fipoz")) vpc::play("L30O5edcbagf");
    g.MAM_i = static_cast<int16_t>(static_cast<int>(vpc::rnd() * 1300.0f) + 1000 + 3 * g.UU_i);
  }
}

// Anywhere on the board, as the relocation and the kill place the creature; the set-up's
// placement keeps to the first 146 columns.
void place_creature_anywhere(Gioco& g, bool new_kind) {
  shared::random_floor_cell(g.VAR_s, shared::kBoardColumns, g.RMOS_i, g.CMOS_i, new_kind ? &g.VC_i : nullptr);
}

void relocation(Gioco& g) {
  g.SU_i = static_cast<int16_t>(g.SU_i + 1);
  // The limit falls as the game ages: with BEP_i 180 it is 20900 at MAX_i 0 and 1500 at the cap of
  // 19400.
  if (g.SU_i <= 5 * M.BEP_i - g.MAX_i + 20000) return;
  // The dot must go before the new placement overwrites the coordinates.
  shared::overview_dot(g.RMOS_i, g.CMOS_i, 0);
  g.SU_i = 1;
  // GG_i can be 1 with the creature one cell outside the window, where x is -24 or y is -16; the
  // position is held at 0 for the paste.
  if (g.GG_i == 1) paste(g.pic.SPAZ, std::max<int>(g.JN_i, 0), std::max<int>(g.KN_i, 0));
  place_creature_anywhere(g, true);
  vpc::color(14);
  vpc::locate(19, 61);
  vpc::print_line(g.VC_i == 1 ? "Mostro: " : "Vecchio:");
}

Flow contact_death(Gioco& g) {
  const bool sound_on = g.SOU_i == 0;
  paste(g.pic.SPAZ, g.JN_i, g.KN_i);
  for (int A = 1; A <= 4; ++A) {
    if (A % 2 == 0) paste(g.VC_i == 1 ? g.pic.MOST : g.pic.VECH, g.J_i, g.K_i);
    else paste(g.pic.MORT, g.J_i, g.K_i);
    vpc::play(sound_on ? "O1L20abcb" : "P7");
  }
  vpc::locate(9, 43);
  vpc::print_line(std::string(15, ' '));
  if (g.SBL_i > 0) g.LEVA_i = 5;
  // A sound card sets LEVA_i to 5, leaving 3 rounds instead of 8.
  for (int A = 1; A <= 8 - g.LEVA_i; ++A) {
    const bool even = A % 2 == 0;
    paste(even ? g.pic.MOR2 : g.pic.MORT, g.J_i, g.K_i);
    if (!sound_on) vpc::play("P10");
    else if (!card_plays(g.SBL_i, even ? " /q brmort" : " /q brmo2")) vpc::play("O0L20ag");
  }
  // Tells this end from the reset key, for which head_of_pass sets RESE_i to 1.
  M.RESE_i = 0;
  return Flow::Leave;
}

void kill_creature(Gioco& g) {
  const bool sound_on = g.SOU_i == 0;
  g.NN_i = 0;
  if (g.J_i > 0) paste(g.pic.SPAZ, g.J_i, g.K_i);
  if (g.J_i > 40 && g.J_i < 220) paste(g.pic.BBO2, g.J_i, g.K_i);
  const bool monster = g.VC_i == 1;
  add_capped(g.PUNTI_i, monster ? 100 : 150);
  const bool card = g.SBL_i > 0;
  if (card) g.LEVA_i = 7;
  // After each picture: its tune (or the card's sound), then a rest the card leaves out.
  const auto after_picture = [&](std::string_view tune, std::string_view card_sound) {
    if (!sound_on) vpc::play("P30");
    else if (!card_plays(g.SBL_i, card_sound)) vpc::play(tune);
    if (!card) vpc::play(monster ? "P50" : "P40");
  };
  // 10 rounds with the speaker, 3 with a card, since LEVA_i is then 7.
  for (int round = 1; round <= 10 - g.LEVA_i; ++round) {
    paste(monster ? g.pic.MOMOR : g.pic.VMOR, g.JN_i, g.KN_i);
    after_picture(monster ? "O1l30g" : "O1L30a", monster ? " /q mostmor" : " /q vecmor");
    paste(monster ? g.pic.MOMO2 : g.pic.VMOR2, g.JN_i, g.KN_i);
    after_picture(monster ? "O0a" : "O0c", monster ? " /q mosmor2" : " /q vecmor2");
  }
  // The code is written while RMOS_i and CMOS_i still name the place of the kill; the new
  // placement below changes them. Neither '8' nor '9' is in kWalkable, so the creature does not
  // walk over it later.
  shared::set_cell(g.VAR_s, g.RMOS_i, g.CMOS_i, monster ? "8" : "9");
  if (sound_on && !card_plays(g.SBL_i, " /q morve")) vpc::play(monster ? "L10O1dL5eL10fL5ed" : "L5dL2aL5dL2fL5cL10d");
  paste(g.pic.BBO2, g.JN_i, g.KN_i);
  place_creature_anywhere(g, false);
  g.SU_i = 1;
  g.MAM_i = static_cast<int16_t>(std::min(g.MAM_i + 2500, 32200));
}

}  // namespace

void place_creature(Gioco& g) { shared::random_floor_cell(g.VAR_s, 146, g.RMOS_i, g.CMOS_i, &g.VC_i); }

void step_creature(Gioco& g) {
  random_walk(g);
  draw_creature(g);
  immunity_clock(g);
  relocation(g);
  // PLAY keeps its octave from one call to the next, and the creature's notes leave it at 0 or 1.
  // This sets it back to 4 and sounds no note.
  vpc::play("O4");
}

Flow step_contact(Gioco& g) {
  // Contact means less than half a cell apart both ways: a creature at x 96 touches a hero at x 77
  // to 115.
  if (!(std::abs(g.J_i - g.JN_i) < 20 && std::abs(g.K_i - g.KN_i) < 10)) return Flow::Go;
  if (g.IMM_i == 1) {
    kill_creature(g);
    return Flow::Go;
  }
  add_capped(g.FAME_i, 300);
  // Without immunity a touch adds 300 hunger and kills only above 1000: from 700 he survives at
  // 1000, from 701 he dies.
  if (g.FAME_i <= 1000) {
    if (g.SOU_i == 0) vpc::play("O0abc");
    return Flow::Go;
  }
  return contact_death(g);
}

}  // namespace bruvio35
