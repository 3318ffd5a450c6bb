// The play screens: the overview screen with its gauges and map, its leaving, the redraw of the
// play window, and the dots of the overview map.
#include <string>

#include "bruvio/gioco.h"
#include "platform/pc.h"
#include "shared/play_window.h"

namespace bruvio {

// Built at every entry into the overview; edition 3.5 builds its panel once per game, with the
// points and the alcohol beside the energy and the fill.
void enter_overview(Gioco& g) {
  vpc::cls();
  vpc::screen(vpc::Mode::Ega640);
  vpc::color(15);
  print_at(2, 53, "Schema globale");
  paste(std::span<const uint16_t>(g.SCHEM_i), 302, 21);
  shared::half_block_frame(20, 42, 38);
  shared::half_block_frame(8, 52, 18);
  shared::half_block_frame(12, 52, 18);
  shared::half_block_frame(16, 48, 26);
  vpc::color(14);
  print_at(11, 57, "Energia:");
  print_at(15, 55, "Riempimento:");
  print_at(19, 52, "Distanza " + g.CORPO_s);
  print_at(23, 53, "Immunizzazione:");
  g.SCH_i = 1;
  g.CONTR_i = 0;
}

void leave_overview(Gioco& g) {
  vpc::get_block(302, 21, 638, 53, g.SCHEM_i);
  vpc::cls();
  vpc::screen(vpc::Mode::Ega320);
  g.SCH_i = 0;
  g.CONTR_i = 0;
}

void redraw_window(Gioco& g) {
  if (g.SCH_i == 0) {
    vpc::cls();
  } else {
    for (g.DAD_i = 1; g.DAD_i <= 22; ++g.DAD_i) print_at(g.DAD_i, 1, "  ");
  }
  g.G_i = 0;
  for (g.X_f = static_cast<float>(g.HH_i + 1); g.X_f <= static_cast<float>(g.HH_i + 11); ++g.X_f) {
    g.M_i = 15;
    for (g.Y_f = static_cast<float>(g.IN_i + 1); g.Y_f <= static_cast<float>(g.IN_i + 7); ++g.Y_f) {
      const int column = static_cast<int>(g.Y_f), row = static_cast<int>(g.X_f);
      const char code = cell(g.VAR_s, column, row);
      const bool first_column = g.M_i == 15;
      const Picture* picture = nullptr;
      switch (code) {
        case '1': picture = &g.ANG_i; break;
        case 'A': picture = &g.ANG2_i; break;
        case 'B': picture = &g.ANG3_i; break;
        case '8': picture = &g.MOMO2_i; break;
        case '9': picture = &g.VMOR2_i; break;
        case ' ':
          if (g.SCH_i == 1) picture = &g.SPAZ_i;
          break;
        default:
          picture = item_picture(g, code);
          // Items and toilets in the window's first column leave the board.
          if (picture != nullptr && first_column) {
            set_cell(g.VAR_s, column, row, ' ');
            picture = nullptr;
          }
          break;
      }
      if (picture != nullptr) paste(*picture, g.M_i, g.G_i);
      g.M_i = static_cast<int16_t>(g.M_i + 40);
    }
    g.G_i = static_cast<int16_t>(g.G_i + 16);
  }
  paste(g.DTO2_i, g.J_i, g.K_i);
  g.CONTR_i = 1;
}

void map_dot(const Gioco& g, int column, int row, int colour) {
  if (g.SCH_i == 1) shared::overview_dot(column, row, colour);
}

}  // namespace bruvio
