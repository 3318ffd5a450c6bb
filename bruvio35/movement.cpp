// The hero's step: two pixels a pass, decided by the probe pixels captured around him at the
// end of the last full pass; the toilet, the green wall and the take of the cell ahead; the
// window paging; the probes, his cell, the level messages and his overview dot.
#include <cmath>
#include <cstdlib>

#include "bruvio35/gioco.h"
#include "bruvio35/procedures.h"
#include "platform/pc.h"

namespace bruvio35 {

namespace {

struct Side {
  const char* key;
  int dx, dy;              // the cell ahead, from the hero's cell
  Probe Gioco::*take;      // toilet, green wall and take probe
  Probe Gioco::*block[4];  // blocking probes
  PictureBuffer PlayPictures::*eat, PlayPictures::*eat_immune;
};

const Side kSides[4] = {
    // clang-format off
    {"M", 1, 0, &Gioco::GIG8_i, {&Gioco::GIG4_i, &Gioco::GIG8_i, &Gioco::GIG17_i, &Gioco::GIG19_i},
     &PlayPictures::CC, &PlayPictures::BB},
    {"K", -1, 0, &Gioco::GIG6_i, {&Gioco::GIG2_i, &Gioco::GIG6_i, &Gioco::GIG20_i, &Gioco::GIG21_i},
     &PlayPictures::CCINV, &PlayPictures::BCINV},
    {"P", 0, 1, &Gioco::GIG12_i, {&Gioco::GIG3_i, &Gioco::GIG7_i, &Gioco::GIG22_i, &Gioco::GIG23_i},
     &PlayPictures::FRON, &PlayPictures::BT},
    {"H", 0, -1, &Gioco::GIG10_i, {&Gioco::GIG_i, &Gioco::GIG5_i, &Gioco::GIG24_i, &Gioco::GIG25_i},
     &PlayPictures::FRON, &PlayPictures::BT},
    // clang-format on
};

// Where the cell ahead is erased.
void cell_ahead_position(Gioco& g, int side) {
  const int row = std::abs(g.HH_i - g.KK_i) * 16;
  const int column = std::abs(g.JJ_i - g.IN_i) * 40;
  switch (side) {
    // clang-format off
    case kRight: g.GIO_i = static_cast<int16_t>(row - 16); g.GIA_i = static_cast<int16_t>(column + 14); break;
    case kLeft: g.GIO_i = static_cast<int16_t>(row - 16); g.GIA_i = static_cast<int16_t>(column - 64); break;
    case kDown: g.GIO_i = static_cast<int16_t>(row); g.GIA_i = static_cast<int16_t>(column - 25); break;
    default: g.GIO_i = static_cast<int16_t>(row - 32); g.GIA_i = static_cast<int16_t>(column - 25); break;
      // clang-format on
  }
}

int dot_x(const Gioco& g) { return static_cast<int>(std::nearbyint(g.ZJ_f + 307.0f)); }
int dot_y(const Gioco& g) { return static_cast<int>(std::nearbyint(g.ZK_f + 22.0f)); }

// The walking frame of a pair: the first when `position` is a multiple of 4.
void walk_frame(Gioco& g, int position, const PictureBuffer& first, const PictureBuffer& second) {
  if (position % 4 == 0) {
    paste(first, g.J_i, g.K_i);
    g.C_i = 1;
  } else {
    paste(second, g.J_i, g.K_i);
    g.C_i = 0;
  }
}

Flow move_test(Gioco& g, int side, bool take_probe_cleared) {
  const Side& s = kSides[side];
  bool blocked = false;
  for (Probe Gioco::*probe : s.block)
    if (probe_set(g.*probe) && !(take_probe_cleared && probe == s.take)) blocked = true;
  if (blocked) g.BLOC_i = 1;
  PlayPictures& p = g.pic;
  const bool immune = g.IMM_i == 1;
  switch (side) {
    case kRight:
      if (blocked) return Flow::Go;
      g.J_i = static_cast<int16_t>(g.J_i + 2);
      g.ZJ_f += g.ZPOSI_f;
      if (g.J_i > 256) {
        g.IN_i = static_cast<int16_t>(g.IN_i + 7);
        g.J_i = 0;
        return Flow::PageChange;
      }
      if (g.J_i > 0 && g.K_i > 0) walk_frame(g, g.J_i, immune ? p.BOPO : p.TOP, immune ? p.B2 : p.T2);
      return Flow::Go;
    case kLeft:
      if (blocked) return Flow::Go;
      g.J_i = static_cast<int16_t>(g.J_i - 2);
      g.ZJ_f -= g.ZPOSI2_f;
      if (g.J_i < 16) {
        g.IN_i = static_cast<int16_t>(g.IN_i - 7);
        g.J_i = 260;
        g.ZJ_f -= 0.3f;
        return Flow::PageChange;
      }
      walk_frame(g, g.J_i, immune ? p.BOINV : p.TOINV, immune ? p.B2INV : p.T2INV);
      return Flow::Go;
    case kDown:
      if (!blocked) {
        g.K_i = static_cast<int16_t>(g.K_i + 2);
        g.ZK_f += 0.1328f;
      }
      if (g.K_i > 160) {
        g.K_i = 0;
        g.HH_i = static_cast<int16_t>(g.HH_i + 11);
        return Flow::PageChange;
      }
      return Flow::Go;
    default:
      if (!blocked) {
        g.K_i = static_cast<int16_t>(g.K_i - 2);
        g.ZK_f -= 0.1328f;
      }
      if (g.K_i < 0) {
        g.K_i = 160;
        g.HH_i = static_cast<int16_t>(g.HH_i - 11);
        return Flow::PageChange;
      }
      return Flow::Go;
  }
}

}  // namespace

Flow step_move(Gioco& g) {
  vpc::pset(dot_x(g), dot_y(g), 0);
  int side = -1;
  for (int n = 0; n < 4; ++n)
    if (g.R_s == kSides[n].key) side = n;
  if (side < 0) return Flow::Go;
  const Side& s = kSides[side];
  const int column = g.JJ_i + s.dx, row = g.KK_i + s.dy;
  cell_ahead_position(g, side);
  const bool touched = probe_set(g.*s.take);
  // Upward the toilet is seen through the probe's colour bits 2 and 3.
  const bool toilet_touched = side == kUp ? probe_set_high(g.GIG10_i) : touched;

  const bool take_probe_cleared = toilet_ahead(g, column, row, toilet_touched, side);
  if (shared::cell(g.VAR_s, column, row) == "B" && touched) {
    g.MANG_i = 13;
    g.HD_i = 1;
  }
  take_ahead(g, column, row, touched, side == kUp);
  return move_test(g, side, take_probe_cleared && (side == kRight || side == kLeft));
}

void step_points(Gioco& g) {
  add_capped(g.NN_i, 1);
  g.VVV_s.clear();
  if (g.NN_i < 30) {
    vpc::color(14);
    print_at(24, 2, "Punti");
    vpc::print_number(g.PUNTO_i);
    vpc::locate(9, 63);
    vpc::print_number(g.PUNTI_i);
  } else if (g.GOL_i == 0 && g.CUNTA_i == 0 && g.COUNTE_i == 0) {
    print_at(24, 2, std::string(70, ' '));
  }
}

void step_probes_and_cell(Gioco& g) {
  shared::sample_hero_probes(g, g.J_i, g.K_i, shared::ProbeSet::Nineteen);
  g.JJ_i = shared::hero_cell(g.J_i, 38, g.IN_i);
  g.KK_i = shared::hero_cell(g.K_i, 16, g.HH_i);
  // A sound card announces each level once a game, at the first such pass with the sound on.
  const bool announce = g.SOU_i == 0 && g.SBL_i > 0;
  if (g.JJ_i == 97) {
    vpc::color(12);
    print_at(24, 13, "Livello 2");
    if (announce && !g.level2_played) g.level2_played = card_plays(g.SBL_i, " /q live2");
  }
  if (g.JJ_i == 150) {
    vpc::color(10);
    print_at(24, 13, "Livello 3");
    if (announce && !g.level3_played) g.level3_played = card_plays(g.SBL_i, " /q live3");
  }
}

void step_end_of_move(Gioco& g) {
  if ((g.R_s == "P" || g.R_s == "H") && g.J_i > 0 && g.K_i > 0 && g.GOL_i == 0) {
    PlayPictures& p = g.pic;
    const bool immune = g.IMM_i == 1;
    walk_frame(g, g.K_i, immune ? p.BBO2 : p.DTO2, immune ? p.BBINV : p.DTINV);
  }
  if (g.C_i == 1 && g.SOU_i == 0 && g.BLOC_i == 0) vpc::sound(40, 0.05);
  if (!g.R_s.empty()) g.MOVIE_i = 0;
  g.BLOC_i = 0;
  vpc::pset(dot_x(g), dot_y(g), 14);
}

// Item 6 of the hero's step, and its eating picture.
void take_ahead(Gioco& g, int column, int row, bool touched, bool upward) {
  const std::string& code = shared::cell(g.VAR_s, column, row);
  if (code.size() != 1 || !touched) return;
  const char c = code[0];
  if (!(c > '&' && c < '6' && c != '1')) return;
  g.VVV_s = code;
  shared::set_cell(g.VAR_s, column, row, " ");
  if (upward) {
    if (g.GIA_i < 0) g.GIA_i = 0;
    if (g.GIO_i < 0) g.GIO_i = 0;
  }
  if (g.GIA_i > 1) paste(g.pic.SPAZ, g.GIA_i, g.GIO_i);
  const Side* side = nullptr;
  for (const Side& s : kSides)
    if (g.R_s == s.key) side = &s;
  if (side != nullptr) paste(g.pic.*(g.IMM_i == 1 ? side->eat_immune : side->eat), g.J_i, g.K_i);
  g.SO_s = c == '/' ? g.SOB_s : g.SOUN_s;
  if (g.SOU_i != 0) vpc::play("P10");
  else if (g.SBL_i > 0) {
    if (c != '4') run_outside_player(" /q mangia");  // the magic wine is taken in silence
  } else {
    vpc::play(g.SO_s);
  }
}

}  // namespace bruvio35
