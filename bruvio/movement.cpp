// The hero's move in the direction of the key: the toilet ahead (toilet.cpp), green wall, take,
// the step itself, the window paging and the walk frames of the horizontal moves; the points on
// the message line, the probe pixels and the hero's cell, and the end of his move.
#include <cmath>
#include <cstdlib>

#include "bruvio/gioco.h"
#include "bruvio/module.h"
#include "platform/pc.h"

namespace bruvio {

namespace {

// clang-format off
constexpr Side kRight{1, 0, &Gioco::GIG8_i, &Gioco::CAC2_i, &Gioco::CAC1_i, &Gioco::CC_i, &Gioco::BB_i,
                      {&Gioco::GIG4_i, &Gioco::GIG8_i, &Gioco::GIG17_i, &Gioco::GIG19_i}};
// The touch probe GIG6_i is also a blocking probe, as GIG8_i is on the right.
constexpr Side kLeft{-1, 0, &Gioco::GIG6_i, &Gioco::CAC1_i, &Gioco::CAC2_i, &Gioco::CCINV_i, &Gioco::BCINV_i,
                     {&Gioco::GIG2_i, &Gioco::GIG6_i, &Gioco::GIG20_i, &Gioco::GIG21_i}};
// Here the touch probe GIG12_i is not among the blocking ones, so touching and blocking are
// decided at different probes; the same holds for kUp.
constexpr Side kDown{0, 1, &Gioco::GIG12_i, &Gioco::CAC2_i, &Gioco::CAC1_i, &Gioco::FRON_i, &Gioco::BT_i,
                     {&Gioco::GIG3_i, &Gioco::GIG7_i, &Gioco::GIG22_i, &Gioco::GIG23_i}};
constexpr Side kUp{0, -1, &Gioco::GIG10_i, &Gioco::CAC1_i, &Gioco::CAC2_i, &Gioco::FRON_i, &Gioco::BT_i,
                   // clang-format on
                   {&Gioco::GIG_i, &Gioco::GIG5_i, &Gioco::GIG24_i, &Gioco::GIG25_i}};

// Off the board this gives 0, which matches none of the tests in touch_ahead.
char ahead(const Gioco& g, const Side& s) { return cell(g.VAR_s, g.JJ_i + s.dx, g.KK_i + s.dy); }

// Only records and removes the item; step_effects applies points and hunger from VVV_s later.
// erase_position must run before the erasing paste, which uses the GIA_i and GIO_i it sets.
void take(Gioco& g, const Side& s, char code) {
  g.VVV_s.assign(1, code);
  clear_ahead(g, s);
  paste(g.IMM_i == 1 ? g.*s.eating_immune : g.*s.eating, g.J_i, g.K_i);
  erase_position(g, s);
  paste_if_on_screen(g.SPAZ_i, g.GIA_i, g.GIO_i);
  tune(g, code == '/' ? g.SOB_s : g.SOUN_s, "P10");
}

// One set probe out of the four is enough to stop the step. The probes date from before this move,
// so an item just taken to the left or right still blocks this step, and the hero enters its cell
// in a later pass.
bool blocked(const Gioco& g, const Side& s) {
  for (Probe Gioco::*probe : s.block)
    if (probe_set(g.*probe)) return true;
  return false;
}

// Toilet, green wall and take: what the cell ahead does before the step.
void touch_ahead(Gioco& g, const Side& s) {
  // Only the toilet test upwards uses the high variant; wall and take use probe_set in all
  // directions.
  const bool toilet_touched = s.dy == -1 ? probe_set_high(g.*s.touch) : probe_set(g.*s.touch);
  if (ahead(g, s) == '6' && toilet_touched) {
    if (g.STIT_i == 1) {
      use_toilet(g, s);
    } else {
      strain(g, s);
    }
  }
  if (ahead(g, s) == 'B' && probe_set(g.*s.touch)) {
    // Reaches the fatal fill of step_needs, where HD_i adds the wall's message.
    g.MANG_i = 13;
    g.HD_i = 1;
  }
  const char code = ahead(g, s);
  // Admits ',' to '5' without '1'. The toilet '6' and the wall 'B' lie above the range, so they
  // are never taken.
  if (code > '+' && code < '6' && code != '1' && probe_set(g.*s.touch)) take(g, s, code);
}

// The walking frame of a pair: the first when `position` is a multiple of 4.
void walk_frame(Gioco& g, int position, const Picture& first, const Picture& second) {
  // Steps are 2 pixels, so the frames alternate: 96 gives the first, 98 the second, 100 the first
  // again. C_i also times the footstep sound in step_end_of_move.
  if (position % 4 == 0) {
    paste(first, g.J_i, g.K_i);
    g.C_i = 1;
  } else {
    paste(second, g.J_i, g.K_i);
    g.C_i = 0;
  }
}

Flow move_right(Gioco& g) {
  touch_ahead(g, kRight);
  if (blocked(g, kRight)) {
    g.BLOC_i = 1;
    return Flow::Go;
  }
  g.J_i = static_cast<int16_t>(g.J_i + 2);
  g.ZJ_f += 0.1075f;
  // From 256 a step gives 258: the window moves on 7 columns and the hero restarts at its left
  // edge. Returning Redraw skips effects, needs and points for this pass.
  if (g.J_i > 256) {
    g.IN_i = static_cast<int16_t>(g.IN_i + 7);
    g.J_i = 0;
    // With CONTR_i at 1, pass() would return before redraw_window.
    g.CONTR_i = 0;
    return Flow::Redraw;
  }
  if (g.J_i > 0 && g.K_i > 0) {
    if (g.IMM_i == 1) {
      walk_frame(g, g.J_i, g.BOPO_i, g.B2_i);
    } else {
      walk_frame(g, g.J_i, g.TOP_i, g.T2_i);
    }
  }
  return Flow::Go;
}

Flow move_left(Gioco& g) {
  touch_ahead(g, kLeft);
  if (blocked(g, kLeft)) {
    g.BLOC_i = 1;
    return Flow::Go;
  }
  g.J_i = static_cast<int16_t>(g.J_i - 2);
  g.ZJ_f -= 0.1075f;
  // From 16 a step gives 14 and pages back 7 columns. The new position 260 is past the limit in
  // move_right, so an unblocked step right pages forward again at once.
  if (g.J_i < 16) {
    g.IN_i = static_cast<int16_t>(g.IN_i - 7);
    g.J_i = 260;
    g.ZJ_f -= 0.3f;
    g.CONTR_i = 0;
    return Flow::Redraw;
  }
  if (g.IMM_i == 1) {
    walk_frame(g, g.J_i, g.BOINV_i, g.B2INV_i);
  } else {
    walk_frame(g, g.J_i, g.TOINV_i, g.T2INV_i);
  }
  return Flow::Go;
}

// Draws no walking frame itself; step_end_of_move does that for the vertical keys.
Flow move_vertical(Gioco& g, const Side& s) {
  touch_ahead(g, s);
  if (blocked(g, s)) {
    g.BLOC_i = 1;
  } else {
    g.K_i = static_cast<int16_t>(g.K_i + 2 * s.dy);
    g.ZK_f += static_cast<float>(s.dy) * 0.1328f;
  }
  // 160 is still inside: a step down from it gives 162 and pages 11 rows on, a step up from 0
  // gives -2 and pages back. A blocked move leaves K_i alone and so does not page.
  if (g.K_i > 160) {
    g.HH_i = static_cast<int16_t>(g.HH_i + 11);
    g.K_i = 0;
    g.CONTR_i = 0;
    return Flow::Redraw;
  }
  if (g.K_i < 0) {
    g.HH_i = static_cast<int16_t>(g.HH_i - 11);
    g.K_i = 160;
    g.CONTR_i = 0;
    return Flow::Redraw;
  }
  return Flow::Go;
}

}  // namespace

// With the hero 3 columns and 2 rows from the window origin, right gives (134, 16), left (56, 16),
// down (95, 32) and up (95, 0). Results may fall off the screen, hence paste_if_on_screen in take.
void erase_position(Gioco& g, const Side& s) {
  const int a = std::abs(g.JJ_i - g.IN_i), b = std::abs(g.KK_i - g.HH_i);
  if (s.dx == 1) {
    g.GIA_i = static_cast<int16_t>(40 * a + 14);
    g.GIO_i = static_cast<int16_t>(16 * b - 16);
  } else if (s.dx == -1) {
    g.GIA_i = static_cast<int16_t>(40 * a - 64);
    g.GIO_i = static_cast<int16_t>(16 * b - 16);
  } else if (s.dy == 1) {
    g.GIA_i = static_cast<int16_t>(40 * a - 25);
    g.GIO_i = static_cast<int16_t>(16 * b);
  } else {
    g.GIA_i = static_cast<int16_t>(40 * a - 25);
    g.GIO_i = static_cast<int16_t>(16 * b - 32);
  }
}

Flow step_move(Gioco& g) {
  // Blacks out the map dot before ZJ_f and ZK_f change; step_end_of_move redraws it with the same
  // 307 and 22 offsets, which must stay equal in both places.
  if (g.SCH_i == 1) vpc::pset(vpc::cint(g.ZJ_f + 307.0f), vpc::cint(g.ZK_f + 22.0f), 0);
  if (g.R_s == "M") return move_right(g);
  if (g.R_s == "K") return move_left(g);
  if (g.R_s == "P") return move_vertical(g, kDown);
  if (g.R_s == "H") return move_vertical(g, kUp);
  return Flow::Go;
}

// Edition 3.5 shows the points on row 24 with the last item's points, and in its panel too.
void step_points(Gioco& g) {
  add_capped(g.NN_i, 1);
  // Must follow step_effects, which reads the code.
  g.VVV_s.clear();
  // Taking food resets NN_i, so the points show for 29 counted passes and are blanked from the
  // 30th on.
  if (g.NN_i < 30) {
    vpc::color(14);
    print_at(23, 2, "Punti");
    vpc::print_number(g.PUNTI_i);
    vpc::print_line();
  } else if (g.GOL_i == 0) {
    print_at(23, 2, std::string(20, ' '));
  }
}

// Runs after the step, so that the next move tests the probes and the cell ahead from the hero's
// new position.
void step_probes_and_cell(Gioco& g) {
  shared::sample_hero_probes(g, g.J_i, g.K_i, shared::ProbeSet::Nineteen);
  g.JJ_i = shared::hero_cell(g.J_i, 38, g.IN_i);
  g.KK_i = shared::hero_cell(g.K_i, 16, g.HH_i);
  if (g.JJ_i == 97) print_at(23, 13, "Livello 2");
  if (g.JJ_i == 150) print_at(23, 13, "Livello 3");
}

void step_end_of_move(Gioco& g) {
  if ((g.R_s == "P" || g.R_s == "H") && g.J_i > 0 && g.K_i > 0 && g.GOL_i == 0) {
    const bool immune = g.IMM_i == 1;
    walk_frame(g, g.K_i, immune ? g.BBO2_i : g.DTO2_i, immune ? g.BBINV_i : g.DTINV_i);
  }
  if (g.C_i == 1 && g.SOU_i == 0 && g.BLOC_i == 0) vpc::sound(40, 0.05);
  if (!g.R_s.empty()) g.MOVIE_i = 0;
  // Cleared last, since step_needs and the footstep sound both read it in this pass.
  g.BLOC_i = 0;
  if (g.SCH_i == 1) vpc::pset(vpc::cint(g.ZJ_f + 307.0f), vpc::cint(g.ZK_f + 22.0f), 14);
}

}  // namespace bruvio
