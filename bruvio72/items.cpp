// Items: the take test of a move, the board exit, the effect stage, and the helpers that the
// effects and other parts of the play share.
#include <span>

#include "bruvio72/board.h"
#include "bruvio72/generator_draws.h"
#include "bruvio72/items.h"
#include "bruvio72/procedures.h"
#include "bruvio72/sounds.h"
#include "platform/pc.h"

namespace bruvio72 {

namespace {

// The code can be taken by its character: strictly between "#" and "?", not wall or toilet.
bool takeable_code(const std::string& code) {
  // The length test comes first so that an empty cell never reaches code[0]. A blank sorts below
  // "#" and letters sort above "?", so both fail here; take_test lets "M" and "V" in separately.
  return code.size() == 1 && code[0] > '#' && code[0] < '?' && code != "1" && code != "6";
}

}  // namespace

std::string blanks(int count) { return std::string(count > 0 ? static_cast<std::size_t>(count) : 0, ' '); }

int points_length(int16_t PUNTI_i) { return static_cast<int>(vpc::str(PUNTI_i).size()); }

void hero_picture(const Gioco& g, const std::string& normal, const std::string& immune) {
  if (M.J_i < 0 || M.K_i < 0) return;
  VISUDOPPIA(M.J_i, M.K_i, g.IMM_i, normal, immune);
}

void picture_if_on_screen(int x, int y, int16_t DIMEN_i, const std::string& file) {
  if (x < 0 || y < 0) return;
  VISGRAF(static_cast<int16_t>(x), static_cast<int16_t>(y), DIMEN_i, 1, file);
}

void blank_cell_at(int16_t x, int16_t y) {
  if (y < 0) y = 0;
  if (x > 1) erase_cell_on_screen(x, y);
}

// The take test and the take, for the cell ahead of a move (dx, dy).
void take_test(Gioco& g, int dx, int dy, bool touched, int16_t erase_dy, int16_t erase_dx) {
  const std::string code = cell(M.VAR_s, M.JJ_i + dx, M.KK_i + dy);
  // The order of these tests matters. Hidden items first cancel every code but "4", even when
  // TOCCA_i was already 1 on entry; "M" and "V" come after that, so a touch takes them hidden or
  // not.
  if (takeable_code(code) && touched) g.TOCCA_i = 1;
  if (M.OGINV_i == 1 && code != "4") g.TOCCA_i = 0;
  if ((code == "M" || code == "V") && touched) g.TOCCA_i = 1;
  if (g.TOCCA_i != 1) return;

  g.TOCCA_i = 0;
  // The row step goes first here, the reverse of this function's own dx, dy order.
  SCAMBIO(g.VVV_s, static_cast<int16_t>(dy), static_cast<int16_t>(dx));
  int16_t GIO_i = 0, GIA_i = 0;
  POSISPAZ(GIO_i, GIA_i, erase_dy, erase_dx);
  if (dy == -1) {
    // Raising GIA_i to 0 still fails the test below, so a place left of the screen is not erased;
    // only a raised GIO_i lets the erase go ahead.
    if (GIA_i < 0) GIA_i = 0;
    if (GIO_i < 0) GIO_i = 0;
  }
  if (GIA_i > 1) erase_cell_on_screen(GIA_i, GIO_i);

  if (dx == 1) hero_picture(g, "cc.grh", "bb.grh");
  else if (dx == -1) hero_picture(g, "ccinv.grh", "bcinv.grh");
  else hero_picture(g, "mt.grh", "bt.grh");

  if (g.VVV_s == "/" || g.VVV_s == "&") tune(g.SOB_s, "P10P10");
  else tune(g.SOUN_s, "P10P10");

  // Board column c, row r is drawn at y r + 20 from x 2c + 300, two pixels wide. With JJ 10, the
  // cell to the left is column 9, at x 318 and 319.
  const int JJ = M.JJ_i, KK = M.KK_i;
  if (dx == 1) {
    vpc::pset(2 * JJ + 302, KK + 20, 0);
  } else if (dx == -1) {
    vpc::pset(2 * JJ + 298, KK + 20, 0);
    vpc::pset(2 * JJ + 299, KK + 20, 0);
  } else {
    const int row = dy == 1 ? KK + 21 : KK + 19;
    vpc::pset(2 * JJ + 300, row, 0);
    vpc::pset(2 * JJ + 301, row, 0);
  }
}

void board_completed(Gioco& g) {
  add_capped(g.PUNTI_i, 1000);
  vpc::color(15);
  print_at(24, 1, "Punti:");
  vpc::print_number(g.PUNTI_i);
  print_at(24, 14, " Complimenti, hai completato lo schema!!!");
  if (M.SOU_i == 0) MUSICAINIZIO();
  else vpc::play("P4");
}

Flow step_effects(Gioco& g) {
  vpc::color(14);
  if (M.OGINV_i == 0) {
    g.PUCAS_i = random_whole(10, 209);
    // The renamed codes are what item_effect sees. A "T" turned into "t" also cannot match the
    // refusal test below if the effect switches OGINV_i to 1 during this call.
    if (g.VVV_s == "T") g.VVV_s = "t";
    if (g.VVV_s == "M") g.VVV_s = "8";
    if (g.VVV_s == "V") g.VVV_s = "9";
    if (item_effect(g) == Flow::EndPass) return Flow::EndPass;
  }
  if (M.OGINV_i == 1 && g.VVV_s == "T") teleport_refused(g);
  if (M.OGINV_i == 1 && g.VVV_s == "4") magic_wine_hidden(g);
  return Flow::Go;
}

void PUNTEGGI(int16_t& PUNTI_i, int16_t& PUNTO_i, int16_t& PUCAS_i, int16_t& DOPPIO_i) {
  // With PUCAS_i 120 and DOPPIO_i 2, PUNTO_i becomes 240. It keeps the full product, while the
  // total goes through the cap.
  PUNTO_i = static_cast<int16_t>(PUCAS_i * DOPPIO_i);
  add_capped(PUNTI_i, PUNTO_i);
}

void INSTRINGA(const std::string& CARATTER_s, const std::string& CERCA_s, int16_t& POSIZIO_i) {
  // One past the end means not found: in "ABC", "B" gives 2 and "Z" gives 4. An empty or longer
  // CERCA_s also leaves 4.
  POSIZIO_i = static_cast<int16_t>(CARATTER_s.size() + 1);
  if (CERCA_s.size() != 1) return;
  const auto at = CARATTER_s.find(CERCA_s[0]);
  if (at != std::string::npos) POSIZIO_i = static_cast<int16_t>(at + 1);
}

void ESCRE(int16_t& FAME_i, int16_t& PUNTI_i, int16_t& PUNTO_i, int16_t& MANG_i, float& ZTEMP_f,
           int16_t& APRI_i, int16_t& NN_i, int16_t& FH_i, int16_t& STIT_i, std::string& PERSON_s) {
  FAME_i = static_cast<int16_t>(FAME_i + 200);
  add_capped(PUNTI_i, -60);
  PUNTO_i = -60;
  MANG_i = static_cast<int16_t>(MANG_i + 4);
  ZTEMP_f += 0.8f;
  APRI_i = 0;
  NN_i = 0;
  FH_i = 0;
  // Measured after the deduction, because the text starts right of the new total: going from 1000
  // to 940 shortens L from 5 to 4.
  const int L = points_length(PUNTI_i);
  print_at(24, L + 9, " Escremento del " + PERSON_s + "!!" + blanks(15));
  // The hint is printed once per setting of STIT_i. It starts 26 columns after the message, which
  // leaves room for a PERSON_s of eight characters: 16 + 8 + 2.
  if (STIT_i == 1) {
    vpc::color(10);
    print_at(24, L + 35, "(Mangia di nuovo frutta o verdura!)");
    STIT_i = 0;
  }
}

void PESCAVAR(int16_t& MANG_i, int16_t& FAME_i, int16_t& APRI_i, int16_t& AMMA_i, int16_t& NN_i,
              int16_t& ALLU_i, int16_t& PUNTI_i) {
  NN_i = 0;
  MANG_i = static_cast<int16_t>(MANG_i + 5);
  // Set outright, whatever the value was, unlike the addition in ESCRE.
  FAME_i = 50;
  vpc::color(13);
  print_at(24, points_length(PUNTI_i) + 8, " Pesce avariato, ");
  vpc::color(12);
  M.ZTEMP_f += 0.8f;
  APRI_i = 0;
  AMMA_i = static_cast<int16_t>(AMMA_i + 1);
  if (AMMA_i == 1) {
    vpc::print("bruvio malato!! ");
    // This wording is six characters shorter than the other, so trailing blanks cover the tail a
    // longer line may have left.
    ALLU_i = 7;
  } else {
    vpc::print("bruvio molto malato!! ");
    ALLU_i = 0;
  }
  vpc::print("(l'energia finisce prima!!)" + blanks(ALLU_i));
}

void PULIZIA(const std::string& ELEMENTI_s) {
  for (int row = 1; row <= kBoardRows; ++row) {
    for (int column = 1; column <= kBoardColumns; ++column) {
      const std::string& code = cell(M.VAR_s, column, row);
      // Cells that do not hold exactly one character are left alone, which also guards code[0].
      if (code.size() != 1 || ELEMENTI_s.find(code[0]) == std::string::npos) continue;
      // The count drops once per removed cell and stops at 0, so it cannot go negative if it was
      // already too low.
      if (M.CONTOG_i > 0) M.CONTOG_i = static_cast<int16_t>(M.CONTOG_i - 1);
      set_cell(M.VAR_s, column, row, " ");
      vpc::pset(2 * column + 301, row + 20, 0);
      vpc::pset(2 * column + 300, row + 20, 0);
      // The pitch follows the cell: column 10, row 5 sounds at 1160 Hz.
      vpc::sound(15 * column + 2 * row + 1000, 0.1);
    }
  }
}

void CONTAOG(const std::string& ELEMENTI_s, int16_t& OGS_i) {
  // Counts from the board itself and leaves M.CONTOG_i untouched; an empty ELEMENTI_s gives 0.
  OGS_i = 0;
  for (int row = 1; row <= kBoardRows; ++row)
    for (int column = 1; column <= kBoardColumns; ++column) {
      const std::string& code = cell(M.VAR_s, column, row);
      if (code.size() == 1 && ELEMENTI_s.find(code[0]) != std::string::npos) ++OGS_i;
    }
}

void VISPUNTI(const std::string& PAROLA_s, int16_t&, int16_t COLORPAR_i, int16_t SPAZI_i) {
  vpc::color(COLORPAR_i);
  // The column is fixed, so SPAZI_i must be large enough to wipe a longer earlier text; zero or
  // less adds no blanks.
  print_at(24, 11, " " + PAROLA_s + blanks(SPAZI_i));
}

}  // namespace bruvio72
