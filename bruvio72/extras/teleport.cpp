// Teleports: a fixed "T" or a random "t" carries the hero to his board's destination, where
// his points count double, and the next one brings him back to where he left.
#include "bruvio72/extras/teleport.h"

#include "bruvio72/files/board.h"
#include "bruvio72/play/gioco.h"
#include "bruvio72/play/items.h"
#include "bruvio72/procedures.h"
#include "platform/pc.h"

namespace bruvio72 {

namespace {

// The destinations of boards 4 to 8.
constexpr TeleportDestination kDestinations[] = {
    {4, {0, 84, 87, 9, 96, 128}},   {5, {11, 140, 142, 15, 56, 48}}, {6, {0, 91, 94, 10, 98, 144}},
    {7, {11, 77, 80, 20, 96, 128}}, {8, {0, 70, 73, 4, 96, 48}},
};

void redraw_window(Gioco& g) {
  VISUALIZZA(g.M_i, g.G_i, M.J_i, M.K_i, M.HH_i, M.IN_i, g.TELETR_i, g.RITORNO_i, g.CONTR_i, g.VVV_s, g.IMM_i,
             g.DOPPIO_i);
}

// The message of a trip: the words, the cell the hero lands on, and what his points are worth
// there.
void tell_trip(int column, const char* words, const HeroPlace& at, int16_t colour, const char* worth) {
  print_at(24, column, words);
  vpc::print_number(at.JJ_i);
  vpc::print("-");
  vpc::print_number(at.KK_i);
  vpc::color(colour);
  vpc::print(worth);
}

}  // namespace

const TeleportDestination* teleport_destination(int16_t SCHEMI_i) {
  for (const TeleportDestination& d : kDestinations)
    if (d.board == SCHEMI_i) return &d;
  return nullptr;
}

Flow teleport_trip(Gioco& g) {
  int16_t points = 50;
  PUNTEGGI(g.PUNTI_i, g.PUNTO_i, points, g.DOPPIO_i);
  g.NN_i = 0;
  vpc::color(14);
  const TeleportDestination* to = teleport_destination(M.SCHEMI_i);
  if (to == nullptr) return Flow::Go;  // boards 1 to 3: the points and nothing else
  if (g.RITORNO_i == 1) {
    TELERITORNO();
    redraw_window(g);
    return Flow::EndPass;
  }
  if (g.TELETR_i == 0) {
    CORDIOLD();
    TELEANDATA(to->place, g.PUNTI_i);
    g.TELETR_i = 1;
    SUOTELE();
    redraw_window(g);
  }
  return Flow::Go;
}

void teleport_refused(Gioco& g) {
  g.VVV_s.clear();
  g.NN_i = 0;
  vpc::color(12);
  print_at(24, 10, "Teletrasporto Inattivo quando gli oggetti sono invisibili!!!");
  if (M.SOU_i == 0) vpc::sound(80, 3);
}

void CORDIOLD() { M.return_place = hero_place(); }

void TELEANDATA(const HeroPlace& V_place, int16_t& PUNTI_i) {
  M.CONTOG_i = static_cast<int16_t>(M.CONTOG_i - 1);
  set_cell(M.VAR_s, V_place.JJ_i, V_place.KK_i, " ");
  restore_hero_place(V_place);
  tell_trip(7 + points_length(PUNTI_i), "   Teletrasporto alle coordinate:", V_place, 15, "(Punti x 2)");
}

void TELERITORNO() {
  restore_hero_place(M.return_place);
  tell_trip(11, " Teletrasporto (ritorno) alle coordinate:", M.return_place, 10, "(Punti x 1)");
  SUOTELE();
}

void SUOTELE() {
  if (M.SOU_i == 0) {
    for (int f = 100; f <= 3000; f += 80) {
      vpc::sound(f + 10, 0.2);
      vpc::sound(3000, 0.2);
    }
  }
  if (M.SOU_i == 1) vpc::play("P60");
}

}  // namespace bruvio72
