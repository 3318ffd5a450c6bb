// The toilet: touching one on the way (used, refused or gone on an empty stomach), the wait
// after a refusal, the empty-stomach message, and the animation of its use.
#include <span>

#include "bruvio72/files/board.h"
#include "bruvio72/play/gioco.h"
#include "bruvio72/play/items.h"
#include "bruvio72/play/sounds.h"
#include "bruvio72/procedures.h"
#include "platform/pc.h"

namespace bruvio72 {

namespace {

// One move's toilet rules, as the table of moves gives them.
struct ToiletSide {
  int dx, dy;
  Probe Gioco::*first_a;   // probes of the first test (either one)
  Probe Gioco::*first_b;   // nullptr: none
  Probe Gioco::*second_a;  // probes of the second test
  Probe Gioco::*second_b;
  bool high_bits;          // the up move reads its probes on colour bits 2 and 3
  bool needs_items_shown;  // the second test also needs OGINV_i = 0
  // Offsets handed on as VALI1_i and VALI2_i, the vertical one first.
  int16_t erase_dy, erase_dx;
};

// The order right, left, down, up is fixed: side_of picks the entries by index.
const ToiletSide kSides[] = {
    {1, 0, &Gioco::GIG8_i, &Gioco::GIG26_i, &Gioco::GIG8_i, &Gioco::GIG26_i, false, false, -16, 14},
    {-1, 0, &Gioco::GIG6_i, &Gioco::GIG27_i, &Gioco::GIG6_i, &Gioco::GIG27_i, false, true, -16, -64},
    {0, 1, &Gioco::GIG12_i, nullptr, &Gioco::GIG12_i, nullptr, false, true, 0, -25},
    {0, -1, &Gioco::GIG10_i, nullptr, &Gioco::GIG29_i, nullptr, true, true, -32, -25},
};

// Whatever is not right, left or down falls through to the up entry, so a call with (0, 0) would
// also be treated as up.
const ToiletSide& side_of(int dx, int dy) {
  if (dx == 1) return kSides[0];
  if (dx == -1) return kSides[1];
  if (dy == 1) return kSides[2];
  return kSides[3];
}

// A null probe counts as not set, which lets the vertical moves carry a single probe per test.
bool seen(const Gioco& g, const ToiletSide& s, Probe Gioco::*a, Probe Gioco::*b) {
  auto test = [&](Probe Gioco::*p) { return p != nullptr && (s.high_bits ? probe_set_high(g.*p) : probe_set(g.*p)); };
  return test(a) || test(b);
}

// The toilet's dot on the overview map goes.
void clear_dot(const ToiletSide& s) {
  const int JJ = M.JJ_i, KK = M.KK_i;
  if (s.dx == 1) {
    vpc::pset(2 * JJ + 302, KK + 20, 0);
  } else if (s.dx == -1) {
    vpc::pset(2 * JJ + 298, KK + 20, 0);
  } else {
    const int row = s.dy == 1 ? KK + 21 : KK + 19;
    vpc::pset(2 * JJ + 300, row, 0);
    vpc::pset(2 * JJ + 301, row, 0);
  }
}

void refused(Gioco& g, const ToiletSide& s) {
  hero_picture(g, "sfor.grh", "sforimm.grh");
  vpc::color(14);
  print_at(24, 2, g.PARO_s);
  if (M.SOU_i == 0) {
    if (s.dx == 1) {
      vpc::sound(38, 5);
    } else {
      vpc::sound(38, 3);
      vpc::play("P8");
    }
  } else {
    // With the sound off a rest takes the tone's place, so the refusal still holds the game for a
    // moment.
    vpc::play("P4");
  }
  // Starts the wait in step_toilet_wait, which throws away keys until it ends.
  g.GOL_i = 1;
  if (s.dy == 1) M.K_i = static_cast<int16_t>(M.K_i - 2);
  if (s.dy == -1) g.BLUCCHI_i = 1;
}

}  // namespace

void toilet_hooks(Gioco& g, int dx, int dy) {
  const ToiletSide& s = side_of(dx, dy);
  const int column = M.JJ_i + dx, row = M.KK_i + dy;

  if (cell(M.VAR_s, column, row) == "6" && seen(g, s, s.first_a, s.first_b) && g.MANG_i == 0) {
    int16_t GIO_i = 0, GIA_i = 0;
    POSISPAZ(GIO_i, GIA_i, s.erase_dy, s.erase_dx);
    blank_cell_at(GIA_i, GIO_i);
    // Blanking the cell also makes the second test below fail, so a toilet met with MANG_i = 0 is
    // neither used nor refused in the same call.
    set_cell(M.VAR_s, column, row, " ");
    clear_dot(s);
    g.NIENT_i = 1;
  }

  if (cell(M.VAR_s, column, row) == "6" && seen(g, s, s.second_a, s.second_b) &&
      (!s.needs_items_shown || M.OGINV_i == 0)) {
    if (g.STIT_i == 1) {
      int16_t GIO_i = 0, GIA_i = 0;
      // RITIRO takes the row step before the column step, hence dy first. It empties the board
      // cell and sets g.MANG_i to 0.
      RITIRO(static_cast<int16_t>(dy), static_cast<int16_t>(dx), GIO_i, GIA_i, g.MANG_i, g.IMM_i, g.HG_i, g.LG_i,
             s.erase_dy, s.erase_dx);
      g.STIT_i = 0;
      add_capped(M.CONTOG_i, -1);
      clear_dot(s);
      // The toilet that has just gone no longer stops the move.
      if (dx == 1) set_probe(g.GIG8_i, false);
      if (dx == -1) set_probe(g.GIG6_i, false);
    } else {
      refused(g, s);
    }
  }
}

void step_toilet_wait(Gioco& g) {
  if (g.GOL_i != 1) return;
  add_capped(g.PUP_i, 1);
  if (g.PUP_i == 110) {
    print_at(24, 1, blanks(80));
    hero_picture(g, "dto2.grh", "bbo2.grh");
    g.PUP_i = 0;
    g.GOL_i = 0;
  }
  // The key is dropped on each pass of the wait, the 110th included, so later steps of that pass
  // see none.
  g.R_s.clear();
}

void step_toilet_message(Gioco& g) {
  // NIENT_i is a one-shot request: the cost is charged once, then CUNTA_i takes over to time the
  // message.
  if (g.NIENT_i == 1) {
    vpc::color(14);
    print_at(24, 2, "Non mangiando niente, ho perso energia!!" + blanks(35));
    g.FAME_i = static_cast<int16_t>(g.FAME_i + 250);
    M.ZTEMP_f += 0.3f;
    g.APRI_i = 0;
    // SUONERIA does not look at the sound flag itself. These arguments step from 1000 down to 900
    // by 10, giving 11 pairs of tones.
    if (M.SOU_i == 0) SUONERIA(1000, 900, -10, 0, 0.2f, 0);
    g.NIENT_i = 0;
    g.CUNTA_i = 1;
  }
  // Counting begins in the pass that prints the text, so CABA_i reaches 40 on the 40th pass and
  // the line is blanked then.
  if (g.CUNTA_i == 1) {
    g.CABA_i = static_cast<int16_t>(g.CABA_i + 1);
    if (g.CABA_i == 40) {
      print_at(24, 2, blanks(41));
      g.CABA_i = 0;
      g.CUNTA_i = 0;
    }
  }
}

void RITIRO(int16_t AA1_i, int16_t AA2_i, int16_t& GIO_i, int16_t& GIA_i, int16_t& MANG_i, int16_t& IMM_i,
            int16_t& HG_i, int16_t& LG_i, int16_t VALI1_i, int16_t VALI2_i) {
  set_cell(M.VAR_s, M.JJ_i + AA2_i, M.KK_i + AA1_i, " ");
  DEFECA(MANG_i, IMM_i, HG_i, LG_i);
  // Must come after DEFECA, whose number of frames depends on MANG_i; cleared earlier, the
  // animation would not run at all.
  MANG_i = 0;
  POSISPAZ(GIO_i, GIA_i, VALI1_i, VALI2_i);
  blank_cell_at(GIA_i, GIO_i);
}

void DEFECA(int16_t& MANG_i, int16_t& IMM_i, int16_t& HG_i, int16_t& LG_i) {
  // Eight frames per unit of MANG_i, with LG_i counting the units gone. For MANG_i = 3 there are
  // 24 frames and LG_i rises at frames 8, 16 and 24; for 0 the loop is skipped.
  for (int T = 1; T <= 8 * MANG_i; ++T) {
    const bool even = T % 2 == 0;
    const std::string picture = IMM_i == 1 ? (even ? "cac2imm.grh" : "cac1imm.grh") : (even ? "cac2.grh" : "cac1.grh");
    picture_if_on_screen(M.J_i, M.K_i, 580, picture);
    tune("L60O0a", "P40");
    vpc::play("P25");
    if (T % 8 == 0) LG_i = static_cast<int16_t>(LG_i + 1);
    if (MANG_i - LG_i == 0) vpc::color(7);
    // VISPESO takes a non-const reference, so the difference needs a variable of its own; MANG_i,
    // which the loop condition reads again each time, stays out of its reach.
    int16_t left = static_cast<int16_t>(MANG_i - LG_i);
    std::string PESO_s;
    VISPESO(left, PESO_s);
    print_at(13, HG_i - LG_i, " ");
  }
  // LG_i belongs to the caller and lasts between calls; left as it is, the next use would start
  // with units already counted as gone.
  LG_i = 0;
  if (M.J_i >= 0 && M.K_i >= 0) erase_cell_on_screen(M.J_i, M.K_i);
}

}  // namespace bruvio72
