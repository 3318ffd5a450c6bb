// The creature: its random walk, drawing, the immunity clock, relocation and contact.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "bruvio/gioco.h"
#include "platform/pc.h"
#include "shared/board_cells.h"

namespace bruvio {

namespace {

const std::string kBlock(1, '\xdb');

// A cell outside the board reads as '\0', which is not in this list, so the walk needs no bounds
// check of its own.
bool walkable(char code) {
  return code == '/' || code == ' ' || code == '2' || code == '3' || code == '4' || code == '6' || code == 'A';
}

// Moves the creature and keeps the cell it left in RCON_i and CCON_i, which draw needs to paint
// that cell over. RMOS_i is the column and CMOS_i the row.
void step_to(Gioco& g, int column, int row) {
  g.CCON_i = g.CMOS_i;
  g.RCON_i = g.RMOS_i;
  g.CMOS_i = static_cast<int16_t>(row);
  g.RMOS_i = static_cast<int16_t>(column);
  const int32_t dr = g.CMOS_i - g.KK_i, dc = g.RMOS_i - g.JJ_i;
  // The distance to the hero becomes a bar of one block per 8.5 cells: 34 columns apart on the
  // same row gives 4 blocks and 20 spaces. The spaces wipe what a longer bar left behind.
  g.DIS_i = vpc::cint(std::sqrt(static_cast<float>(dr * dr + dc * dc)) / 8.5f);
  if (g.SCH_i == 1) {
    vpc::color(g.VC_i == 1 ? 2 : 8);
    std::string bar;
    for (int i = 0; i < g.DIS_i; ++i) bar += kBlock;
    vpc::locate(17, 49);
    vpc::print_line(bar + std::string(static_cast<std::size_t>(std::max(24 - g.DIS_i, 0)), ' '));
  }
  g.ESMUZ_i = random_whole(1, 50);
  // Whatever code the entered cell held is overwritten.
  set_cell(g.VAR_s, g.RMOS_i, g.CMOS_i, g.ESMUZ_i == 1 ? '/' : ' ');
  map_dot(g, g.RCON_i, g.CCON_i, g.ESMUZ_i == 1 ? 8 : 0);
  map_dot(g, g.RMOS_i, g.CMOS_i, g.VC_i == 1 ? 10 : 11);
}

// The eight tries may repeat a direction, so the creature can stand still even beside a free cell.
void random_walk(Gioco& g) {
  for (int tries = 1; tries <= 8; ++tries) {
    g.F_i = random_whole(1, 8);
    const int column = g.RMOS_i + static_cast<int>(g.YY_f[static_cast<std::size_t>(g.F_i)]);
    const int row = g.CMOS_i + static_cast<int>(g.XX_f[static_cast<std::size_t>(g.F_i)]);
    g.VAIN_s.assign(1, cell(g.VAR_s, column, row));
    if (walkable(g.VAIN_s[0])) {
      step_to(g, column, row);
      return;
    }
  }
}

// Draws the cell left and the creature; true when the creature was pasted.
bool draw(Gioco& g) {
  // Board cells become window cells, then pixels: window column 1 is x 16 and column 7 is x 256,
  // row 1 is y 0 and row 11 is y 160. JN_i and KN_i are set before any return because
  // step_creature compares them with the hero's place even when nothing was pasted.
  g.ABRIG_i = static_cast<int16_t>(g.RMOS_i - g.IN_i);
  g.ABCOL_i = static_cast<int16_t>(g.CMOS_i - g.HH_i);
  g.ABRCON_i = static_cast<int16_t>(g.RCON_i - g.IN_i);
  g.ABCCON_i = static_cast<int16_t>(g.CCON_i - g.HH_i);
  g.JN_i = static_cast<int16_t>(40 * g.ABRIG_i - 24);
  g.KN_i = static_cast<int16_t>(16 * g.ABCOL_i - 16);
  g.JC_i = static_cast<int16_t>(40 * g.ABRCON_i - 24);
  g.KC_i = static_cast<int16_t>(16 * g.ABCCON_i - 16);
  g.GG_i = 0;
  // The creature may be one cell beyond the window here, so that the cell it left at the edge is
  // still painted over; the narrower test below then keeps the creature itself from being pasted.
  if (g.ABRIG_i < 0 || g.ABRIG_i > 8 || g.ABCOL_i < 0 || g.ABCOL_i > 12 || g.ABRCON_i < 1 || g.ABRCON_i > 7 ||
      g.ABCCON_i < 1 || g.ABCCON_i > 11)
    return false;
  g.GG_i = 1;
  paste(g.ESMUZ_i == 1 ? g.ESCR_i : g.SPAZ_i, g.JC_i, g.KC_i);
  if (g.ABRIG_i < 1 || g.ABRIG_i > 7 || g.ABCOL_i < 1 || g.ABCOL_i > 11) return false;
  // relocation advances SU_i after each draw, which alternates the two pictures and notes.
  const bool even = g.SU_i % 2 == 0;
  if (g.VC_i == 1) {
    paste(even ? g.MOST_i : g.MOST2_i, g.JN_i, g.KN_i);
    tune(g, even ? "L50O1c" : "L50O1a", "");
  } else {
    paste(even ? g.VECH_i : g.VECH2_i, g.JN_i, g.KN_i);
    tune(g, even ? "L50O0c" : "L50O0a", "");
  }
  return true;
}

void immunity_clock(Gioco& g) {
  if (g.IMM_i == 1) {
    add_capped(g.AM_i, 1);
    // One block stands for 100 passes left, 35 at most: MAM_i 1500 and AM_i 500 give 10.
    g.IMU_i = static_cast<int16_t>(std::clamp<int>(vpc::cint(static_cast<float>(g.MAM_i - g.AM_i) / 100.0f), 0, 35));
    if (g.SCH_i == 1) {
      vpc::color(14);
      std::string bar;
      for (int i = 0; i < g.IMU_i; ++i) bar += kBlock;
      vpc::locate(21, 43);
      vpc::print_line(bar + " ");
    }
  }
  if (g.AM_i == g.MAM_i) {
    g.AM_i = 0;
    g.IMM_i = 0;
    tune(g, "L30O5edcbagf", "");
    // The next span is drawn as this one ends: rnd() 0.5 and UU_i 10 give 650 + 1000 + 30 = 1680
    // passes.
    g.MAM_i = static_cast<int16_t>(static_cast<int>(vpc::rnd() * 1300.0f) + 1000 + 3 * g.UU_i);
  }
}

// Anywhere on the board, as the relocation and the kill place the creature; the set-up's
// placement keeps to the first 146 columns.
void place_creature_anywhere(Gioco& g, bool new_kind) {
  shared::random_floor_cell(g.VAR_s, kBoardColumns, g.RMOS_i, g.CMOS_i, new_kind ? &g.VC_i : nullptr);
}

void relocation(Gioco& g, bool pasted) {
  add_capped(g.SU_i, 1);
  // The limit shrinks as MAX_i grows, so relocations come more often the longer the play lasts: at
  // MAX_i 5000 SU_i must pass 15000.
  if (g.SU_i <= 20000 - g.MAX_i) return;
  g.SU_i = 1;
  if (pasted) paste(g.SPAZ_i, g.JN_i, g.KN_i);
  place_creature_anywhere(g, true);
  if (g.SCH_i == 1) {
    vpc::color(14);
    vpc::locate(19, 61);
    // Both labels are eight characters wide, so either one fully covers the other.
    vpc::print_line(g.VC_i == 1 ? "Mostro: " : "Vecchio:");
  }
}

Flow contact_death(Gioco& g) {
  paste(g.SPAZ_i, g.JN_i, g.KN_i);
  for (g.A_i = 1; g.A_i <= 4; ++g.A_i) {
    if (g.A_i % 2 == 1) {
      paste(g.MORT_i, g.J_i, g.K_i);
    } else {
      paste(g.VC_i == 1 ? g.MOST_i : g.VECH_i, g.J_i, g.K_i);
    }
    tune(g, "O1L20abcb", "P7");
  }
  for (g.A_i = 1; g.A_i <= 8; ++g.A_i) {
    paste(g.A_i % 2 == 1 ? g.MORT_i : g.MOR2_i, g.J_i, g.K_i);
    tune(g, "O0L20ag", "P10");
  }
  if (g.SCH_i == 1) print_at(9, 53, std::string(15, ' '));
  return Flow::Death;
}

void kill_creature(Gioco& g) {
  g.NN_i = 0;
  if (g.J_i > 0) paste(g.SPAZ_i, g.J_i, g.K_i);
  if (g.J_i > 40 && g.J_i < 220) paste(g.BBO2_i, g.J_i, g.K_i);
  const bool monster = g.VC_i == 1;
  add_capped(g.PUNTI_i, monster ? 100 : 150);
  // Each picture, its tune, then a rest: the monster's rests are longer.
  const auto picture_and_tune = [&](const Picture& picture, std::string_view with_sound) {
    paste(picture, g.JN_i, g.KN_i);
    tune(g, with_sound, "P30");
    vpc::play(monster ? "P50" : "P40");
  };
  for (g.L_i = 1; g.L_i <= 10; ++g.L_i) {
    picture_and_tune(monster ? g.MOMOR_i : g.VMOR_i, monster ? "O1l30g" : "O1L30a");
    picture_and_tune(monster ? g.MOMO2_i : g.VMOR2_i, monster ? "O0a" : "O0c");
  }
  // The remains go on the board before the creature is placed anew, since that changes RMOS_i and
  // CMOS_i. The new creature keeps its kind.
  set_cell(g.VAR_s, g.RMOS_i, g.CMOS_i, monster ? '8' : '9');
  tune(g, monster ? "L10O1dL5eL10fL5ed" : "L5dL2aL5dL2fL5cL10d", "");
  paste(g.BBO2_i, g.JN_i, g.KN_i);
  place_creature_anywhere(g, false);
  g.SU_i = 1;
  // A kill lengthens the immunity by 2500 passes; the cap keeps the sum within int16_t.
  g.MAM_i = static_cast<int16_t>(std::min(g.MAM_i + 2500, 32200));
}

}  // namespace

void place_creature(Gioco& g) { shared::random_floor_cell(g.VAR_s, 146, g.RMOS_i, g.CMOS_i, &g.VC_i); }

Flow step_creature(Gioco& g) {
  random_walk(g);
  const bool pasted = draw(g);
  // The clock runs before the contact test, so an immunity that ends in this pass no longer
  // protects the hero.
  immunity_clock(g);
  relocation(g, pasted);
  // An octave set by one tune carries over to the next, so the creature's low one is put back to
  // 4.
  vpc::play("O4");
  if (std::abs(g.J_i - g.JN_i) < 20 && std::abs(g.K_i - g.KN_i) < 10) {
    if (g.IMM_i == 0) {
      add_capped(g.FAME_i, 300);
      // Contacts without immunity add up: from FAME_i 0 the first three give 300, 600 and 900, and
      // the fourth, at 1200, is death.
      if (g.FAME_i <= 1000) {
        tune(g, "O0abc", "");
      } else {
        return contact_death(g);
      }
    } else {
      kill_creature(g);
    }
  }
  return Flow::Go;
}

}  // namespace bruvio
