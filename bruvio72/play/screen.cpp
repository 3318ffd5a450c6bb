// Drawing the play window: the full redraw, one cell, the page numbers, and the small
// picture routines of the creature and the animations.
#include <cstdlib>
#include <span>

#include "bruvio72/files/board.h"
#include "bruvio72/play/gioco.h"
#include "bruvio72/procedures.h"
#include "platform/pc.h"
#include "shared/text_screen.h"

namespace bruvio72 {

namespace {

// Draws the play window as a page of 7 by 11 board cells, each 40 by 16 pixels. VISUALIZZA blanks
// the cells and passes them to VISCHEMAB, which also changes the board and the temperatures, so
// drawing a cell is not free of effects. build_play_screen prepares the panel and clears CONTR_i,
// which makes the next VISUALIZZA draw the hero. The remaining routines place an erasing block or
// alternate two pictures for an animation.
void paste_blank_cell(int x, int y) {
  vpc::put_block(x, y, std::span<const uint16_t>(M.SPAZ_i).subspan(1), vpc::PutAction::Pset);
}

}  // namespace

void VISUALIZZA(int16_t& M_i, int16_t& G_i, int16_t& J_i, int16_t& K_i, int16_t& HH_i, int16_t& IN_i, int16_t& TELETR_i,
                int16_t& RITORNO_i, int16_t& CONTR_i, std::string& VVV_s, int16_t& IMM_i, int16_t& DOPPIO_i) {
  DOPPIO_i = RITORNO_i == 1 ? 2 : 1;
  G_i = 0;
  M_i = 15;
  // Pages count from 1 and must use the same steps as the paging of the moves, 11 rows and 7
  // columns: HH_i 11 and IN_i 7 print as 2-2.
  RIGCOLQUAD(static_cast<int16_t>((HH_i + 11) / 11), static_cast<int16_t>((IN_i + 7) / 7));

  // Every full redraw while the one-way rule is lifted counts one page.
  if (M.MULTA_i == 1) {
    M.CONTAMU_i = static_cast<int16_t>(M.CONTAMU_i + 1);
    // Tested for equality, so the call is made once, on the twentieth redraw, and not on later
    // ones.
    if (M.CONTAMU_i == 20) {
      vpc::color(12);
      SENSIABILI("Sensi unici riabilitati!!");
    }
  }

  for (int r = 1; r <= 11; ++r) {
    const auto row = static_cast<int16_t>(HH_i + r);
    for (int c = 1; c <= 7; ++c) {
      const auto column = static_cast<int16_t>(IN_i + c);
      // True only for the first column, where M_i is 15; the second is already at 55.
      if (M_i < 42) paste_blank_cell(M_i - 11, G_i);  // the strip left of the window
      if (cell(M.VAR_s, column, row) != "1") paste_blank_cell(M_i, G_i);
      // VISCHEMAB takes the row before the column, the reverse of cell().
      VISCHEMAB(M_i, G_i, row, column, 0);
      M_i = static_cast<int16_t>(M_i + 40);
    }
    M_i = 15;
    G_i = static_cast<int16_t>(G_i + 16);
  }

  // Teleport: the hero's dot at his new place, and the trip's state moves on.
  if (VVV_s == "t" && (TELETR_i == 1 || RITORNO_i == 1)) {
    vpc::pset(M.JJ_i * 2 + 301, M.KK_i + 20, 14);
    // The test for 2 has to precede the test for 1. On the way out TELETR_i goes from 1 to 2 and
    // RITORNO_i to 1; in the other order the same redraw would clear both at once and the return
    // trip would be lost.
    if (TELETR_i == 2) {
      RITORNO_i = 0;
      TELETR_i = 0;
    }
    if (TELETR_i == 1) {
      RITORNO_i = 1;
      TELETR_i = 2;
    }
    VVV_s = "";
    if (IMM_i == 0) VISGRAF(J_i, K_i, 380, 1, "dto2.grh");
    else VISGRAF(J_i, K_i, 580, 1, "bbo2.grh");
  }

  if (CONTR_i == 0) {
    if (IMM_i == 0) VISGRAF(J_i, K_i, 380, 1, "dto2.grh");
    else VISGRAF(J_i, K_i, 380, 1, "bbo2.grh");
  }
  CONTR_i = 1;
}

void VISCHEMAB(int16_t MX_i, int16_t GX_i, int16_t AAX_i, int16_t AAY_i, int16_t DIRETTO_i) {
  const int column = AAY_i, row = AAX_i;
  const std::string code = cell(M.VAR_s, column, row);
  int16_t OGMAP_i = picture_index(code, M.MULTA_i);
  // Leaves before the wall effects below, so a hidden cell changes neither the board nor the
  // temperatures.
  if (M.OGINV_i == 1 && hidden_while_items_hidden(OGMAP_i)) return;

  // Fire stays on the board only while a blast is being drawn.
  if (code == "H" && M.GETTA_i == 0) {
    OGMAP_i = 0;
    set_cell(M.VAR_s, column, row, " ");
  }
  if (OGMAP_i != 0) {
    VISGRAF(MX_i, GX_i, 580, 1, M.FIGURE_s[OGMAP_i] + ".grh");
    // During a blast fire is drawn once and then taken off the board, so the next redraw finds an
    // empty cell.
    if (code == "H") set_cell(M.VAR_s, column, row, " ");
    if (DIRETTO_i == 1 && M.SOU_i == 0) vpc::sound(OGMAP_i * 100 + 2000, 0.2);
  }
  // Applied on each drawing of the cell, not by touch: a page with three hot walls adds 0.3 to the
  // outside temperature and takes 0.021 from the body. Extra redraws therefore change the game.
  if (OGMAP_i == 5) {  // hot wall
    M.ZTEST_f += 0.1f;
    M.ZTEMP_f -= 0.007f;
  }
  if (OGMAP_i == 6) {  // ice wall
    M.ZTEST_f -= 0.1f;
    M.ZTEMP_f += 0.01f;
  }
}

void RIGCOLQUAD(int16_t QUADX_i, int16_t QUADY_i) {
  vpc::locate(2, 64);
  vpc::color(15);
  vpc::print("Quadro:");
  vpc::color(14);
  vpc::print_number(QUADX_i);
  vpc::color(15);
  vpc::print("-");
  vpc::color(14);
  vpc::print_number(QUADY_i);
}

// Returns y first, then x. Rows are 16 pixels high and columns 40 wide, counted from the page
// origin: with HH_i 0, KK_i 3 and an offset of -16, y is 32, the top of the hero's row.
void POSISPAZ(int16_t& GIO_i, int16_t& GIA_i, int16_t VALI1_i, int16_t VALI2_i) {
  GIO_i = static_cast<int16_t>(std::abs(M.HH_i - M.KK_i) * 16 + VALI1_i);
  GIA_i = static_cast<int16_t>(std::abs(M.JJ_i - M.IN_i) * 40 + VALI2_i);
}

void VISUDOPPIA(int16_t JGEN_i, int16_t KGEN_i, int16_t SCEGLI_i, const std::string& FILEA_s,
                const std::string& FILEB_s) {
  if (SCEGLI_i == 0) VISGRAF(JGEN_i, KGEN_i, 580, 1, FILEA_s);
  else if (SCEGLI_i == 1) VISGRAF(JGEN_i, KGEN_i, 580, 1, FILEB_s);
}

void VISUDOPPIA2(int16_t JGEN_i, int16_t KGEN_i, int16_t LEVA_i, const std::string& FILEA_s,
                 const std::string& FILEB_s) {
  const bool dead_monster = FILEA_s == "momor.grh";
  // Runs 10 - LEVA_i rounds, so 4 gives six and 10 or more gives none. The pauses are played even
  // with the sound off, which keeps the pictures visible.
  for (int n = 0; n < 10 - LEVA_i; ++n) {
    VISGRAF(JGEN_i, KGEN_i, 380, 1, FILEA_s);
    if (M.SOU_i == 0) vpc::play(dead_monster ? "O1l30g" : "O1L30a");
    if (M.SOU_i == 1) vpc::play("P30");
    vpc::play("P50");
    VISGRAF(JGEN_i, KGEN_i, 380, 1, FILEB_s);
    if (M.SOU_i == 0) vpc::play(dead_monster ? "O0a" : "O0c");
    if (M.SOU_i == 1) vpc::play("P30");
    vpc::play("P50");
  }
}

void VISMOSVEC(int16_t SU_i, int16_t JGEN_i, int16_t KGEN_i, int16_t INVISI_i, const std::string& FILEA_s,
               const std::string& FILEB_s, int16_t SOU_i) {
  // The parity of SU_i picks the picture and the note, so a caller that counts it up gets a walk.
  // An invisible figure is still heard.
  if (SU_i % 2 == 0) {
    if (INVISI_i != 1) VISGRAF(JGEN_i, KGEN_i, 580, 1, FILEA_s);
    if (SOU_i == 0) vpc::play("L50O1c");
  } else {
    if (INVISI_i != 1) VISGRAF(JGEN_i, KGEN_i, 580, 1, FILEB_s);
    if (SOU_i == 0) vpc::play("L50O1a");
  }
}

void build_play_screen(Gioco& g) {
  using shared::print_at;
  vpc::cls();
  vpc::screen(vpc::Mode::Ega640);

  print_at(2, 41, "Schema:");
  vpc::color(14);
  vpc::print_number(M.SCHEMI_i);

  vpc::color(15);
  print_at(2, 52, "Livello: ");
  vpc::color(14);
  vpc::print("1");
  if (M.SALVATA_i == 1) {
    // step_end_of_move changes the digit only at columns 96, 97, 149 and 150, so a saved game that
    // resumes between them needs it printed here.
    if (M.JJ_i >= 98 && M.JJ_i <= 149) {
      vpc::color(12);
      print_at(2, 61, "2");
    } else if (M.JJ_i > 149) {
      vpc::color(12);
      print_at(2, 61, "3");
    }
  }

  RIGCOLQUAD(1, 1);

  // The range test guards the index into FILESCHE_s; a board outside 1 to 8 gets the bare
  // extension as its name.
  const std::string overview = M.SALVATA_i == 1                     ? "salva" + M.LIVE_s + ".grh"
                               : M.SCHEMI_i >= 1 && M.SCHEMI_i <= 8 ? M.FILESCHE_s[M.SCHEMI_i] + ".grh"
                                                                    : std::string(".grh");
  VISGRAF(302, 21, 6500, 1, overview);

  TIPOMAS(M.TIMAS_i);

  const bool late_board = M.SCHEMI_i >= 6 && M.SCHEMI_i <= 8;
  // Late boards need room for "TE:" at column 72, so the percentage moves to 67; VISALC subtracts
  // the same 6.
  g.MENO_i = late_board ? 6 : 0;
  vpc::color(7);
  print_at(21, 64, "------");
  print_at(21, 75, "---");
  print_at(15, 55, "0 Kg");
  print_at(15, late_board ? 67 : 73, "0%");

  vpc::color(14);
  vpc::locate(21, 72);
  vpc::print_number(g.OGGET_i);
  print_at(11, 43, "Energia:");
  print_at(11, 63, "Colest.:");
  print_at(11, 72, "TC:");
  print_at(23, 63, "Punti:");
  print_at(23, 72, "Oggetti:");
  print_at(15, 43, "Riempimento:");
  if (late_board) {
    print_at(15, 63, "Alc.");
    print_at(15, 72, "TE:");
  } else {
    print_at(15, 65, "Alcool:");
  }
  print_at(19, 43, "D. " + g.CORPO_s);
  print_at(19, 62, "D. Uscita:");
  print_at(23, 44, "Immunizzazione:");

  g.GE_i = 0;
  g.CONTR_i = 0;
}

}  // namespace bruvio72
