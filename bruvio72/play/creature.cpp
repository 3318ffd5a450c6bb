// The creature: its placement, its random walk with the distance gauges and overview dots,
// its drawing in the play window, the immunity clock, the relocation, and the contact.
#include "bruvio72/play/creature.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "bruvio72/files/board.h"
#include "bruvio72/play/generator.h"
#include "bruvio72/play/gioco.h"
#include "bruvio72/play/items.h"
#include "bruvio72/play/sounds.h"
#include "bruvio72/procedures.h"
#include "platform/pc.h"
#include "shared/board_cells.h"

namespace bruvio72 {

namespace {

// The codes 8 and 9, which kill_creature leaves for the bodies, are not in this list, so a body
// blocks later walks.
constexpr std::string_view kWalkable = " t&/023456*(+-,'.$<:;7)";

bool walkable(const std::string& code) { return code.size() == 1 && kWalkable.find(code[0]) != std::string_view::npos; }

bool excrement(const std::string& code) { return code == "/" || code == "&"; }

// The rounded distance between two cells, the squares summed beyond 16 bits.
int16_t distance(int dx, int dy) {
  // Cells 195 columns and 31 rows apart give 38986, more than an int16_t holds, and a distance of
  // 197.
  const long squares = static_cast<long>(dx) * dx + static_cast<long>(dy) * dy;
  return vpc::cint(std::sqrt(static_cast<float>(squares)));
}

const char* first_picture(const Gioco& g) { return g.VC_i == 1 ? "most.grh" : "vech.grh"; }
const char* second_picture(const Gioco& g) { return g.VC_i == 1 ? "most2.grh" : "vech2.grh"; }

// The creature's step onto (column, row), with its gauges, figures, excrement and dots.
void step_to(Gioco& g, int16_t column, int16_t row) {
  // The old cell must be saved before the new one replaces it: draw_creature and the map dots
  // below restore what lies there.
  g.RCON_i = g.RMOS_i;
  g.CCON_i = g.CMOS_i;
  g.RMOS_i = column;
  g.CMOS_i = row;

  const int16_t old_DIS = g.DIS_i;
  g.DISTMOS_i = distance(g.CMOS_i - M.KK_i, g.RMOS_i - M.JJ_i);
  g.DIS_i = vpc::cint(g.DISTMOS_i / 15.0);
  const bool near = g.DISTMOS_i < 50 && g.IMM_i == 0;
  // Later tests win: invisible over near, near over diarrhoea, diarrhoea over the creature's kind.
  // The bar is redrawn when its length changes, so a new colour alone waits for that.
  int colour = g.VC_i == 1 ? 2 : 8;
  if (M.DIARREA_i == 45) colour = 6;
  if (near) colour = 4;
  if (g.INVISI_i != 0) colour = 8;
  vpc::color(colour);
  if (g.DIS_i != old_DIS) BARRA(17, 43, g.DIS_i, 17);

  const int16_t old_DISTANZA = g.DISTANZA_i;
  g.DISTANZA_i = distance(M.UX_i - M.JJ_i, M.UY_i - M.KK_i);
  // A distance of 197 gives 18, one more than the gauge holds, and BARRA would fail without the
  // cap.
  g.DISTU_i = std::min<int16_t>(vpc::cint(g.DISTANZA_i / 11.0), 17);
  if (g.DISTANZA_i != old_DISTANZA) {
    vpc::color(3);
    BARRA(17, 62, g.DISTU_i, 17);
    vpc::color(15);
    vpc::locate(19, 72);
    vpc::print_number(g.DISTANZA_i);
    vpc::print("m ");
  }

  int figure = 15;
  if (near) figure = 12;
  if (g.INVISI_i != 0) figure = 8;
  vpc::color(figure);
  vpc::locate(19, g.VC_i == 1 ? 53 : 54);
  vpc::print_number(g.DISTMOS_i);
  vpc::print("m ");

  // With diarrhoea the creature drops excrement one step in five; else one in fifty.
  g.ESMUZ_i = M.DIARREA_i == 45 ? random_whole(1, 5) : random_whole(1, 50);
  const bool dropped = g.ESMUZ_i == 1;

  const std::string under = cell(M.VAR_s, g.RMOS_i, g.CMOS_i);
  // The creature destroys an item it steps on, so the item count drops by one. Floor and excrement
  // are not counted.
  if (under != " " && !excrement(under)) add_capped(M.CONTOG_i, -1);
  if (dropped) set_cell(M.VAR_s, g.RMOS_i, g.CMOS_i, g.VC_i == 1 ? "/" : "&");
  else if (M.DIARREA_i == 0 || !excrement(under)) set_cell(M.VAR_s, g.RMOS_i, g.CMOS_i, " ");

  // The cell left shows on the map as what the board holds there.
  const bool left_fouled = excrement(cell(M.VAR_s, g.RCON_i, g.CCON_i));
  // On the map a column is two pixels wide and a row one: column 10, row 5 is the dot at 320, 25.
  vpc::pset(2 * g.RCON_i + 300, g.CCON_i + 20, left_fouled ? 8 : 0);
  if (g.INVISI_i == 0) vpc::pset(2 * g.RMOS_i + 300, g.CMOS_i + 20, g.VC_i == 1 ? 10 : 11);
}

}  // namespace

// Takes the first of eight random directions that passes the tests. If all fail, the creature
// stays put and RCON_i and CCON_i keep the cell of its last real step.
void random_walk(Gioco& g) {
  for (int attempt = 1; attempt <= 8; ++attempt) {
    const int16_t F = random_whole(1, 8);
    const auto column = static_cast<int16_t>(g.RMOS_i + g.AYY_i[F]);
    const auto row = static_cast<int16_t>(g.CMOS_i + g.AXX_i[F]);
    const int16_t shy = random_whole(1, 5);
    const std::string& target = cell(M.VAR_s, column, row);
    // With diarrhoea, draws 3, 4 and 5 refuse a fouled cell, so three such tries in five are
    // dropped.
    if (M.DIARREA_i == 45 && shy > 2 && excrement(target)) continue;
    if (column < 1 || column > kBoardColumns || row < 1 || row > kBoardRows) continue;
    if (!walkable(target)) continue;
    step_to(g, column, row);
    return;
  }
}

namespace {

// Turns board cells into window cells, where 1 to 7 across and 1 to 11 down are visible. The pixel
// position is set before any return because contact compares it even when nothing is drawn: cell
// 3, 2 gives 96, 16. The new cell may lie one step outside the window; then the old picture is
// erased and no new one is drawn.
void draw_creature(Gioco& g) {
  const int c = g.RMOS_i - M.IN_i, r = g.CMOS_i - M.HH_i;
  const int c0 = g.RCON_i - M.IN_i, r0 = g.CCON_i - M.HH_i;
  g.JN_i = static_cast<int16_t>(40 * c - 24);
  g.KN_i = static_cast<int16_t>(16 * r - 16);
  g.GG_i = 0;
  if (c < 0 || c > 8 || r < 0 || r > 12 || c0 < 1 || c0 > 7 || r0 < 1 || r0 > 11) return;
  g.GG_i = 1;
  // The cell left: the creature's picture goes, and what the board holds there shows.
  erase_cell_on_screen(40 * c0 - 24, 16 * r0 - 16);
  if (cell(M.VAR_s, g.RCON_i, g.CCON_i) != " ")
    VISCHEMAB(static_cast<int16_t>(40 * c0 - 25), static_cast<int16_t>(16 * r0 - 16), g.CCON_i, g.RCON_i, 0);
  if (c >= 1 && c <= 7 && r >= 1 && r <= 11)
    VISMOSVEC(g.SU_i, g.JN_i, g.KN_i, g.INVISI_i, first_picture(g), second_picture(g), M.SOU_i);
}

void relocation(Gioco& g) {
  add_capped(g.SU_i, 1);
  // With BEP_i 100 and MAX_i 500 the limit is 20000 passes. The long constant keeps the product
  // out of 16-bit range.
  const long limit = 5L * M.BEP_i - g.MAX_i + 20000;
  if (g.SU_i <= limit) return;
  vpc::pset(2 * g.RMOS_i + 300, g.CMOS_i + 20, 0);
  g.SU_i = 1;
  if (g.JN_i < 0) g.JN_i = 0;
  if (g.KN_i < 0) g.KN_i = 0;
  if (g.GG_i == 1) erase_cell_on_screen(g.JN_i, g.KN_i);
  // May change VC_i as well as the cell, so the caption is chosen again afterwards.
  POSVECMOS(g.CMOS_i, g.RMOS_i, g.VC_i);
  CCORPO(g.VC_i, g.CORPO_s, g.CORPO2_s);
  vpc::color(14);
  vpc::locate(19, 46);
  vpc::print(g.CORPO_s);
  vpc::print_number(g.DISTMOS_i);
  vpc::print_line("m ");
}

Flow contact_death(Gioco& g) {
  erase_cell_on_screen(g.JN_i, g.KN_i);
  for (int cycle = 1; cycle <= 4; ++cycle) {
    picture_if_on_screen(M.J_i, M.K_i, 380, cycle % 2 == 1 ? "mort.grh" : first_picture(g));
    tune("O1L20abcb", "P7");
  }
  print_at(9, 43, blanks(15));
  for (int cycle = 1; cycle <= 8; ++cycle) {
    if (cycle % 2 == 1) picture_if_on_screen(M.J_i, M.K_i, 380, "mort.grh");
    else picture_if_on_screen(M.J_i, M.K_i, 580, "mor2.grh");
    tune("O0L20ag", "P10");
  }
  M.RESE_i = 0;
  return Flow::Leave;
}

void kill_creature(Gioco& g) {
  g.NN_i = 0;
  if (M.J_i > 0) erase_cell_on_screen(M.J_i, M.K_i);
  if (M.J_i > 40 && M.J_i < 220) picture_if_on_screen(M.J_i, M.K_i, 380, "bbo2.grh");
  if (g.VC_i == 1) {
    add_capped(g.PUNTI_i, 100);
    VISUDOPPIA2(g.JN_i, g.KN_i, 0, "momor.grh", "momo2.grh");
    // The body goes on the board before the new cell is drawn below, since that draw overwrites
    // RMOS_i and CMOS_i.
    set_cell(M.VAR_s, g.RMOS_i, g.CMOS_i, "8");
    tune("L10O1dL5eL10fL5ed");
  } else {
    add_capped(g.PUNTI_i, 150);
    VISUDOPPIA2(g.JN_i, g.KN_i, 0, "vmor.grh", "vmor2.grh");
    set_cell(M.VAR_s, g.RMOS_i, g.CMOS_i, "9");
    tune("L5dL2aL5dL2fL5cL10d");
  }
  picture_if_on_screen(g.JN_i, g.KN_i, 380, "bbo2.grh");
  // The null pointer leaves VC_i as it is: after a kill a creature of the same kind appears
  // elsewhere.
  shared::random_floor_cell(M.VAR_s, kBoardColumns, g.RMOS_i, g.CMOS_i, nullptr, random_whole);
  g.SU_i = 1;
  // Each kill lengthens the immunity. The sum is made in int and then capped: 31000 plus 2500
  // becomes 32200, not an overflowed int16_t.
  g.MAM_i = static_cast<int16_t>(std::min(static_cast<int>(g.MAM_i) + 2500, 32200));
}

}  // namespace

void immunity_clock(Gioco& g) {
  if (g.IMM_i == 1) {
    add_capped(g.CERT_i, 1);
    // With AUM486_i at 3, one clock unit passes every five passes.
    if (g.CERT_i == g.AUM486_i + 2) {
      g.CERT_i = 0;
      add_capped(g.AM_i, 1);
    }
    const int16_t old_IMU = g.IMU_i;
    // One block stands for 200 units left: 2050 gives 10 blocks, and anything that rounds above 17
    // is capped to fit BARRA.
    g.IMU_i = std::min<int16_t>(vpc::cint((g.MAM_i - g.AM_i) / 200.0), 17);
    if (g.IMU_i != old_IMU) {
      vpc::color(14);
      BARRA(21, 43, g.IMU_i, 17);
    }
  }
  // Ends the immunity and draws the length of the next one, 2050 to 3349 units.
  if (g.AM_i >= g.MAM_i) {
    g.AM_i = 0;
    g.IMM_i = 0;
    tune("L30O5edcbagf");
    g.MAM_i = random_whole(2050, 3349);
  }
}

// Touching means less than 20 pixels apart across and less than 10 down. Without immunity a touch
// adds 300 to FAME_i: from 700 the hero reaches 1000 and lives, from 701 he dies.
Flow contact(Gioco& g) {
  if (std::abs(M.J_i - g.JN_i) >= 20 || std::abs(M.K_i - g.KN_i) >= 10) return Flow::Go;
  if (g.IMM_i == 0) {
    g.FAME_i = static_cast<int16_t>(g.FAME_i + 300);
    if (g.FAME_i <= 1000) {
      tune("O0abc");
      return Flow::Go;
    }
    return contact_death(g);
  }
  if (g.IMM_i == 1) kill_creature(g);
  return Flow::Go;
}

void place_creature(Gioco& g) { POSVECMOS(g.CMOS_i, g.RMOS_i, g.VC_i); }

// The order matters: drawing sets the pixel position and GG_i that relocation and contact read.
// The clock runs before contact, so a hero whose immunity ends in this pass can already be hurt in
// it.
Flow step_creature(Gioco& g) {
  random_walk(g);
  draw_creature(g);
  immunity_clock(g);
  relocation(g);
  vpc::play("O4");
  return contact(g);
}

void POSVECMOS(int16_t& CMOS_i, int16_t& RMOS_i, int16_t& VC_i) {
  // The draw below looks for a floor cell for ever on a board without one.
  bool floor = false;
  // Both loops stop at the first floor cell; a board without one costs 196 by 32, or 6272, reads
  // before the error.
  for (int16_t column = 1; column <= 196 && !floor; ++column)
    for (int16_t row = 1; row <= 32 && !floor; ++row) floor = cell(M.VAR_s, column, row) == " ";
  if (!floor) vpc::fail(kBoardWithoutFloor);
  shared::random_floor_cell(M.VAR_s, kBoardColumns, RMOS_i, CMOS_i, &VC_i, random_whole);
}

}  // namespace bruvio72
