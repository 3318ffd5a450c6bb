// The effect of the item taken in this pass.
#include "bruvio/gioco.h"
#include "platform/pc.h"

namespace bruvio {

namespace {

// Hunger is set, not reduced: cake brings it to 0, rice only to 300, even if it was lower. The
// names passed in are padded to six characters so that each covers the one before.
void food(Gioco& g, int points, int fill, int16_t hunger, int colour, std::string_view name) {
  add_capped(g.PUNTI_i, points + g.EXTR_i);
  add_capped(g.MANG_i, fill);
  g.FAME_i = hunger;
  g.NN_i = 0;
  vpc::color(colour);
  print_at(23, 13, name);
}

}  // namespace

void step_effects(Gioco& g) {
  vpc::color(14);
  // VVV_s is empty when nothing was taken; step_points clears it later in the pass, so an item
  // counts once.
  if (g.VVV_s.size() != 1) return;
  switch (g.VVV_s[0]) {
    case '0': food(g, 60, 4, 0, 14, "Torta "); break;
    case '2': food(g, 20, 2, 300, 15, "Riso  "); break;
    case '3': food(g, 40, 3, 150, 13, "Pesce "); break;
    case '5':
      food(g, 30, 1, 250, 10, "Frutta");
      // With this set, touch_ahead calls use_toilet instead of strain.
      g.STIT_i = 1;
      break;
    case '4':
      tune(g, "L35O4ceg>c", "");
      add_capped(g.PUNTI_i, 30 + g.EXTR_i);
      g.IMM_i = 1;
      g.FH_i = 0;
      g.NN_i = 0;
      vpc::color(14);
      print_at(23, 23, "Immunizzazione!!!");
      break;
    case '.':
      // Draws 1 to 3 are a good mushroom, 4 and 5 a poisonous one.
      if (random_whole(1, 5) < 4) {
        add_capped(g.PUNTI_i, 100 + g.EXTR_i);
        g.FAME_i = 0;
        add_capped(g.MANG_i, 1);
        g.NN_i = 0;
        vpc::color(11);
        print_at(23, 13, "Fungo");
      } else {
        // 13 is the fill at which step_needs ends the game; FGO_i selects its message.
        g.MANG_i = 13;
        g.FGO_i = 1;
        paste(g.AVVEL_i, g.J_i, g.K_i);
        tune(g, "O0L64adadadadadadad", "");
      }
      break;
    case '/':
      add_capped(g.PUNTI_i, -50);
      add_capped(g.FAME_i, 200);
      add_capped(g.MANG_i, 4);
      g.FH_i = 0;
      g.NN_i = 0;
      vpc::color(14);
      print_at(23, 23, "Escremento!!!");
      break;
    default: break;
  }
}

}  // namespace bruvio
