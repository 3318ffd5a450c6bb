// The hero's needs, their gauges on the overview screen and the deaths by need.
#include <algorithm>
#include <string>

#include "bruvio/gioco.h"
#include "platform/pc.h"

namespace bruvio {

namespace {

// The full block of the PC's code page 437.
const std::string kBlock(1, '\xdb');

void energy_bar(Gioco& g) {
  vpc::color(12);
  const int blocks = std::max<int>(g.DISP_i, 0);
  std::string bar;
  for (int i = 0; i < blocks; ++i) bar += kBlock;
  // Padding to 16 places wipes blocks left from a longer bar.
  bar += std::string(static_cast<std::size_t>(std::max(16 - blocks, 0)), ' ');
  print_at(9, 53, bar);
}

void fill_gauge(Gioco& g) {
  // The bound is inclusive: a fill of 4 draws five blocks, in columns 53 to 57.
  for (g.JK_i = 0; g.JK_i <= g.MANG_i; ++g.JK_i) {
    vpc::color(g.JK_i <= 10 ? 5 : g.JK_i <= 13 ? 2 : 12);
    print_at(13, 53 + g.JK_i, kBlock);
  }
  g.HG_i = static_cast<int16_t>(g.MANG_i + 53);
}

void starve(Gioco& g) {
  for (g.AA_i = 1; g.AA_i <= 6; ++g.AA_i) {
    paste(g.MOF_i, g.J_i, g.K_i);
    tune(g, "L40O1agf", "P20");
    print_at(23, 15, "Affamato!!!");
    vpc::play("P40");
    paste(g.MOF2_i, g.J_i, g.K_i);
    tune(g, "cdb", "P20");
    print_at(23, 15, std::string(11, ' '));
    vpc::play("P40");
  }
}

void die_of_indigestion(Gioco& g) {
  for (g.AA_i = 1; g.AA_i <= 8; ++g.AA_i) {
    paste(g.INDIG_i, g.J_i, g.K_i);
    tune(g, "O1L30fec", "P10");
    print_at(23, 10, std::string(29, ' '));
    vpc::play("P55");
    paste(g.INDI2_i, g.J_i, g.K_i);
    tune(g, "O0bab", "P10");
    vpc::color(14);
    // Touching the wall shifts the text from column 15 to 10, making room for the wall's words at
    // column 26.
    vpc::locate(23, 15 - 5 * g.HD_i);
    if (g.FGO_i == 0) vpc::print("Indigestione!!!");
    if (g.FGO_i == 1) {
      // Poison takes precedence, so the wall's words are not added.
      g.HD_i = 0;
      vpc::color(2);
      vpc::print("Fungo Velenoso!!! ");
    }
    if (g.HD_i == 1) {
      vpc::color(2);
      print_at(23, 26, "muro verde!!! ");
    }
    vpc::play("P55");
  }
}

}  // namespace

Flow step_needs(Gioco& g) {
  // A blocked pass costs no hunger.
  if (g.BLOC_i == 0) add_capped(g.FAME_i, 1);
  // At UU_i 350, hunger 0 gives 15 blocks and hunger 700 gives 8.
  g.DISP_i = vpc::cint(static_cast<float>(g.UU_i + 1150 - g.FAME_i) / 100.0f);
  if (g.SCH_i == 1) {
    energy_bar(g);
    if (g.MANG_i > 0) fill_gauge(g);
  }
  // The limit is 1500 at UU_i 350 and 1150 at 0. Starving is tested first, so it wins over a full
  // stomach.
  if (g.FAME_i >= g.UU_i + 1150) {
    starve(g);
    return Flow::Death;
  }
  add_capped(g.FH_i, 1);
  // Tested for equality, so the message is wiped once, not on every later pass.
  if (g.FH_i == 30) print_at(23, 23, std::string(17, ' '));
  if (g.MANG_i >= 13) {
    die_of_indigestion(g);
    return Flow::Death;
  }
  return Flow::Go;
}

}  // namespace bruvio
