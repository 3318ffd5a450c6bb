// Bombs: the Space bar throws one a few cells away in the direction of the last move key; the
// blast sets a ragged block of cells on fire, which burns whatever they held, and kills the
// creature if it stands there.
#include "bruvio72/files/board.h"
#include "bruvio72/play/generator.h"
#include "bruvio72/play/gioco.h"
#include "bruvio72/play/items.h"
#include "bruvio72/procedures.h"
#include "platform/pc.h"

namespace bruvio72 {

namespace {

void redraw_window(Gioco& g) {
  VISUALIZZA(g.M_i, g.G_i, M.J_i, M.K_i, M.HH_i, M.IN_i, g.TELETR_i, g.RITORNO_i, g.CONTR_i, g.VVV_s, g.IMM_i,
             g.DOPPIO_i);
}

// The arrow shown for the throw and the blast's corner cell, by the direction key.
void aim(Gioco& g) {
  struct Aim {
    const char* key;
    char arrow;
    int dx, dy;
  };
  static constexpr Aim kAims[] = {{"M", 26, 4, -2}, {"K", 27, -4, -2}, {"H", 24, -2, -4}, {"P", 25, -2, 4}};
  for (const Aim& a : kAims) {
    if (g.CR_s != a.key) continue;
    print_at(24, 20, std::string(1, a.arrow));
    g.POSIXB_i = static_cast<int16_t>(M.JJ_i + a.dx);
    g.POSIYB_i = static_cast<int16_t>(M.KK_i + a.dy);
  }
}

void creature_killed(Gioco& g) {
  g.MORMOST_i = 0;
  int16_t points = 100;
  PUNTEGGI(g.PUNTI_i, g.PUNTO_i, points, g.DOPPIO_i);
  g.NN_i = 0;
  vpc::color(14);
  CCORPO(g.VC_i, g.CORPO_s, g.CORPO2_s);
  print_at(24, 7 + points_length(g.PUNTI_i), "  " + g.CORPO2_s + " ucciso dalla bomba!");
  if (M.SOU_i == 0) vpc::play(g.VC_i == 1 ? "O0L5dL2aL5dL2fL5cL10d" : "L10O1dL5eL10fL5ed");
  POSVECMOS(g.CMOS_i, g.RMOS_i, g.VC_i);
  CCORPO(g.VC_i, g.CORPO_s, g.CORPO2_s);
}

}  // namespace

void step_bomb_throw(Gioco& g) {
  if (g.X_s != " " || g.BOMBA_i <= 0 || M.SCHEMI_i <= 3) return;
  vpc::color(14);
  aim(g);
  if (M.SOU_i == 0)
    for (int f = 2000; f >= 1010; f -= 15) vpc::sound(f, 0.5);
  SCOPPIO(g.POSIXB_i, g.POSIYB_i, g.CMOS_i, g.RMOS_i, g.MORMOST_i, g.VC_i, M.SOU_i);
  M.GETTA_i = 1;
  redraw_window(g);
  if (g.MORMOST_i == 1) creature_killed(g);
  g.BOMBA_i = static_cast<int16_t>(g.BOMBA_i - 1);
  g.CONTR_i = 0;
  redraw_window(g);
  M.GETTA_i = 0;
  if (g.BOMBA_i == 0) {
    vpc::color(12);
    print_at(24, 11, "    Bombe esaurite!!");
    g.NN_i = 0;
    if (M.SOU_i == 0) SUONETTO(1000, 700, 2, 1);
  }
}

void SCOPPIO(int16_t& POSIXB_i, int16_t& POSIYB_i, int16_t& CMOS_i, int16_t& RMOS_i, int16_t& MORMOST_i, int16_t& VC_i,
             int16_t& SOU_i) {
  int a = 0, b = 0;  // rows cut from the top and the bottom of the next column
  for (int column = POSIXB_i; column <= POSIXB_i + 5; ++column) {
    const int first = POSIYB_i + a, last = POSIYB_i + 4 - b;
    for (int row = first; row <= last; ++row) {
      a = random_whole(0, 2);
      b = random_whole(0, 2);
      if (column < 2 || column > 195 || row < 2 || row > 32) continue;
      set_cell(M.VAR_s, column, row, "H");
      if (RMOS_i == column && CMOS_i == row) {
        MORMOST_i = 1;
        set_cell(M.VAR_s, column, row, VC_i == 1 ? "M" : "V");
      }
      vpc::pset(2 * column + 300, row + 20, 0);
      vpc::pset(2 * column + 301, row + 20, 0);
      if (SOU_i == 0) vpc::sound(vpc::cint(play_rnd() * 100.0f + 40.0f), 0.3);
      if (SOU_i == 1) vpc::play("P60");
    }
  }
}

}  // namespace bruvio72
