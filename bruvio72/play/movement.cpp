// The hero's move: two pixels a pass, stopped by the probe pixels sampled around him at the
// end of the last pass that moved, with the hooks for what he touches, the take test and the
// window paging.
#include <span>

#include "bruvio72/files/board.h"
#include "bruvio72/play/gioco.h"
#include "bruvio72/play/items.h"
#include "bruvio72/play/sounds.h"
#include "bruvio72/procedures.h"
#include "platform/pc.h"

namespace bruvio72 {

namespace {

// One direction of the move, as the table of directions gives it.
struct Direction {
  int dx, dy;            // the cell ahead, from the hero's cell
  Probe Gioco::*touch;   // touch probe of the "B", "T", "t" and "U" hooks
  Probe Gioco::*take_a;  // touch probes of the take test
  Probe Gioco::*take_b;
  Probe Gioco::*take_c;        // up only; else nullptr
  int16_t erase_dy, erase_dx;  // offsets for erasing the cell ahead
  Probe Gioco::*block[4];      // blocking probes
};

// clang-format off
const Direction kRight = {1, 0, &Gioco::GIG8_i, &Gioco::GIG8_i, &Gioco::GIG26_i, nullptr, -16, 14,
                          {&Gioco::GIG4_i, &Gioco::GIG8_i, &Gioco::GIG17_i, &Gioco::GIG19_i}};
const Direction kLeft = {-1, 0, &Gioco::GIG6_i, &Gioco::GIG6_i, &Gioco::GIG27_i, nullptr, -16, -64,
                         {&Gioco::GIG2_i, &Gioco::GIG6_i, &Gioco::GIG20_i, &Gioco::GIG21_i}};
const Direction kDown = {0, 1, &Gioco::GIG12_i, &Gioco::GIG12_i, &Gioco::GIG30_i, nullptr, 0, -25,
                         {&Gioco::GIG3_i, &Gioco::GIG7_i, &Gioco::GIG22_i, &Gioco::GIG23_i}};
const Direction kUp = {0, -1, &Gioco::GIG10_i, &Gioco::GIG10_i, &Gioco::GIG28_i, &Gioco::GIG9_i,
                       -32, -25, {&Gioco::GIG_i, &Gioco::GIG5_i, &Gioco::GIG24_i, &Gioco::GIG25_i}};
// clang-format on

const std::string& ahead(const Direction& d) { return cell(M.VAR_s, M.JJ_i + d.dx, M.KK_i + d.dy); }

// The take test and the take, for the cell ahead of a move (dx, dy).
void take_test(Gioco& g, int dx, int dy, bool touched, int16_t erase_dy, int16_t erase_dx) {
  const std::string code = cell(M.VAR_s, M.JJ_i + dx, M.KK_i + dy);
  if (take_allowed(code, touched, M.OGINV_i)) g.TOCCA_i = 1;
  if (g.TOCCA_i != 1) return;

  g.TOCCA_i = 0;
  SCAMBIO(g.VVV_s, static_cast<int16_t>(dy), static_cast<int16_t>(dx));
  int16_t GIO_i = 0, GIA_i = 0;
  POSISPAZ(GIO_i, GIA_i, erase_dy, erase_dx);
  if (dy == -1) {
    if (GIA_i < 0) GIA_i = 0;
    if (GIO_i < 0) GIO_i = 0;
  }
  if (GIA_i > 1) erase_cell_on_screen(GIA_i, GIO_i);

  if (dx == 1) hero_picture(g, "cc.grh", "bb.grh");
  else if (dx == -1) hero_picture(g, "ccinv.grh", "bcinv.grh");
  else hero_picture(g, "mt.grh", "bt.grh");

  if (g.VVV_s == "/" || g.VVV_s == "&") tune(g.SOB_s, "P10P10");
  else tune(g.SOUN_s, "P10P10");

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

// Steps 3 to 7 of a direction: green wall, fixed teleport, exit, random teleport, take test.
// Returns Flow::Leave when the exit was reached.
Flow touch_hooks(Gioco& g, const Direction& d, bool exit_allowed) {
  const bool touched = probe_set(g.*d.touch);
  if (ahead(d) == "B" && touched) {
    g.MANG_i = 13;
    g.HD_i = 1;
  }
  if (ahead(d) == "T" && touched) g.VVV_s.assign(1, 'T');
  if (exit_allowed && ahead(d) == "U" && touched) {
    board_completed(g);
    return Flow::Leave;
  }
  if (ahead(d) == "t" && touched) {
    SCAMBIO(g.VVV_s, static_cast<int16_t>(d.dy), static_cast<int16_t>(d.dx));
    int16_t y = 0, x = 0;
    POSISPAZ(y, x, d.erase_dy, d.erase_dx);
    if (x > 1) erase_cell_on_screen(x, y);
  }
  const bool take_touched =
      probe_set(g.*d.take_a) || probe_set(g.*d.take_b) || (d.take_c != nullptr && probe_set(g.*d.take_c));
  take_test(g, d.dx, d.dy, take_touched, d.erase_dy, d.erase_dx);
  return Flow::Go;
}

bool blocked(const Gioco& g, const Direction& d) {
  for (Probe Gioco::*probe : d.block)
    if (probe_set(g.*probe)) return true;
  return false;
}

Flow move_right(Gioco& g) {
  if (cell(M.VAR_s, M.JJ_i - 1, M.KK_i) != "1") vpc::pset(2 * M.JJ_i + 300, M.KK_i + 20, 0);
  toilet_hooks(g, 1, 0);
  if (touch_hooks(g, kRight, true) == Flow::Leave) return Flow::Leave;
  if (!blocked(g, kRight)) M.J_i = static_cast<int16_t>(M.J_i + 2);
  else g.BLOC_i = 1;
  if (M.J_i > 256) {
    M.IN_i = static_cast<int16_t>(M.IN_i + 7);
    M.J_i = 0;
    g.VISUA_i = 0;  // the new page is always drawn
    return Flow::PageChange;
  }
  if (M.J_i > 0 && M.K_i > 0) BRUMOVIE(g.IMM_i, g.C_i, M.J_i, "topo.grh", "t2.grh", "bopo.grh", "b2.grh");
  return Flow::Go;
}

Flow move_left(Gioco& g) {
  if (cell(M.VAR_s, M.JJ_i + 1, M.KK_i) != "1") vpc::pset(2 * M.JJ_i + 302, M.KK_i + 20, 0);
  toilet_hooks(g, -1, 0);
  if (touch_hooks(g, kLeft, false) == Flow::Leave) return Flow::Leave;
  if (!blocked(g, kLeft)) M.J_i = static_cast<int16_t>(M.J_i - 2);
  else g.BLOC_i = 1;
  if (M.J_i < 16) {
    M.IN_i = static_cast<int16_t>(M.IN_i - 7);
    M.J_i = 260;
    g.VISUA_i = 0;  // the new page is always drawn
    return Flow::PageChange;
  }
  BRUMOVIE(g.IMM_i, g.C_i, M.J_i, "toinv.grh", "t2inv.grh", "boinv.grh", "b2inv.grh");
  return Flow::Go;
}

Flow move_down(Gioco& g) {
  toilet_hooks(g, 0, 1);
  if (touch_hooks(g, kDown, false) == Flow::Leave) return Flow::Leave;
  if (!blocked(g, kDown)) M.K_i = static_cast<int16_t>(M.K_i + 2);
  else g.BLOC_i = 1;
  if (M.K_i > 160) {
    M.K_i = 0;
    M.HH_i = static_cast<int16_t>(M.HH_i + 11);
    g.VISUA_i = 0;  // the new page is always drawn
    return Flow::PageChange;
  }
  return Flow::Go;
}

Flow move_up(Gioco& g) {
  toilet_hooks(g, 0, -1);
  if (touch_hooks(g, kUp, false) == Flow::Leave) return Flow::Leave;
  if (!blocked(g, kUp)) {
    if (g.BLUCCHI_i == 1) g.BLUCCHI_i = 0;
    else M.K_i = static_cast<int16_t>(M.K_i - 2);
  } else {
    g.BLOC_i = 1;
  }
  if (M.K_i < 0) {
    M.K_i = 160;
    M.HH_i = static_cast<int16_t>(M.HH_i - 11);
    g.VISUA_i = 0;  // the new page is always drawn
    return Flow::PageChange;
  }
  return Flow::Go;
}

}  // namespace

void derive_hero_cell() {
  M.JJ_i = shared::hero_cell(M.J_i, 38, M.IN_i);
  M.KK_i = shared::hero_cell(M.K_i, 16, M.HH_i);
}

void erase_cell_on_screen(int x, int y) {
  if (x < 0 || y < 0 || x + 39 > 639 || y + 15 > 199) return;
  vpc::put_block(x, y, std::span<const uint16_t>(M.SPAZ_i).subspan(1), vpc::PutAction::Pset);
}

Flow step_move(Gioco& g) {
  vpc::pset(2 * M.JJ_i + 301, M.KK_i + 20, 0);
  g.CR_s = g.R_s;
  if (g.R_s == "M") return move_right(g);
  if (g.R_s == "K") return move_left(g);
  if (g.R_s == "P") return move_down(g);
  if (g.R_s == "H") return move_up(g);
  return Flow::Go;
}

void step_probes_and_cell(Gioco& g) {
  shared::sample_hero_probes(g, M.J_i, M.K_i, shared::ProbeSet::TwentyFive);
  derive_hero_cell();
}

void step_end_of_move(Gioco& g) {
  // The level digit.
  if (M.JJ_i == 96) {
    vpc::color(14);
    vpc::locate(2, 61);
    vpc::print("1");
  }
  if (M.JJ_i == 97 || M.JJ_i == 149) {
    vpc::color(12);
    vpc::locate(2, 61);
    vpc::print("2");
  }
  if (M.JJ_i == 150) {
    vpc::color(10);
    vpc::locate(2, 61);
    vpc::print("3");
  }
  // The walk frame of a vertical move, stopped or not.
  if ((g.R_s == "P" || g.R_s == "H") && M.J_i > 0 && M.K_i > 0 && g.GOL_i == 0)
    BRUMOVIE(g.IMM_i, g.C_i, M.K_i, "dto2.grh", "dtinv.grh", "bbo2.grh", "bbinv.grh");
  if (g.C_i == 1 && M.SOU_i == 0 && g.BLOC_i == 0) vpc::sound(40, 0.05);
  if (!g.R_s.empty()) g.MOVIE_i = 0;
  g.BLOC_i = 0;
  vpc::pset(2 * M.JJ_i + 301, M.KK_i + 20, 14);
}

void BRUMOVIE(int16_t& IMM_i, int16_t& C_i, int16_t& JKGEN_i, const std::string& FILEA_s, const std::string& FILEB_s,
              const std::string& FILEC_s, const std::string& FILED_s) {
  if (IMM_i != 0 && IMM_i != 1) return;
  const std::string& first = IMM_i == 0 ? FILEA_s : FILEC_s;
  const std::string& second = IMM_i == 0 ? FILEB_s : FILED_s;
  if (JKGEN_i % 4 == 0) {
    VISGRAF(M.J_i, M.K_i, 580, 1, first);
    C_i = 1;
  } else {
    VISGRAF(M.J_i, M.K_i, 580, 1, second);
    C_i = 0;
  }
}

void SCAMBIO(std::string& VVV_s, int16_t AA1_i, int16_t AA2_i) {
  const int column = M.JJ_i + AA2_i, row = M.KK_i + AA1_i;
  VVV_s = cell(M.VAR_s, column, row);
  set_cell(M.VAR_s, column, row, " ");
}

bool take_allowed(std::string_view code, bool touched, int16_t OGINV_i) {
  // Taken by its character: strictly between "#" and "?", not wall or toilet.
  const bool takeable = code.size() == 1 && code[0] > '#' && code[0] < '?' && code != "1" && code != "6";
  bool TOCCA = takeable && touched;
  if (OGINV_i == 1 && code != "4") TOCCA = false;
  if ((code == "M" || code == "V") && touched) TOCCA = true;
  return TOCCA;
}

}  // namespace bruvio72
