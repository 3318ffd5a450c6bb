// The play screen with the overview map and its gauge frames, built once per game, and the
// redraw of the play window.
#include <string>

#include "bruvio35/gioco.h"
#include "bruvio35/procedures.h"
#include "platform/pc.h"

namespace bruvio35 {

// GE_i works as a request: 2 asks for the screen, and the build sets it to 0, so later passes skip
// this until something sets 2 again.
void step_play_screen(Gioco& g) {
  if (g.GE_i == 2) build_play_screen(g);
}

void build_play_screen(Gioco& g) {
  vpc::cls();
  vpc::screen(vpc::Mode::Ega640);
  print_at(2, 53, "Schema globale");
  paste(g.pic.SCHEM, 302, 21);
  // The map is pasted once and its memory released, so another build needs the picture loaded
  // again.
  g.pic.SCHEM = PictureBuffer{};

  vpc::color(15);
  shared::half_block_frame(8, 42, 18);
  shared::half_block_frame(8, 62, 18);
  shared::half_block_frame(12, 42, 18);
  shared::half_block_frame(12, 62, 18);
  shared::half_block_frame(16, 48, 26);
  shared::half_block_frame(20, 42, 38);

  vpc::color(7);
  print_at(9, 64, "--------------");
  vpc::color(14);
  print_at(11, 47, "Energia:");
  print_at(11, 68, "Punti:");
  print_at(15, 45, "Riempimento:");
  print_at(15, 68, "Alcool:");
  print_at(19, 52, "Distanza " + g.CORPO_s);
  print_at(23, 53, "Immunizzazione:");
  g.GE_i = 0;
  // Zero makes step_window redraw the window on its next call, whatever the flow, and has that
  // redraw paste DTO2 as well.
  g.CONTR_i = 0;
}

void step_window(Gioco& g, Flow flow) {
  if (flow == Flow::PageChange || g.CONTR_i == 0) redraw_play_window(g);
}

// Shows 11 rows of 7 cells, beginning one past HH_i and IN_i: with HH_i 11 and IN_i 7, rows 12 to
// 22 and columns 8 to 14. Cells are 40 by 16 pixels apart, so M_i runs from 15 to 255 and G_i from
// 0 to 160.
void redraw_play_window(Gioco& g) {
  vpc::color(0);
  // Blanks the window alone with full blocks in colour 0; a cls would also wipe the map and
  // gauges, which are drawn once per build.
  for (int row = 1; row <= 22; ++row) print_at(row, 1, std::string(38, '\xDB'));
  g.G_i = 0;
  g.TARAT_i = 15;
  g.M_i = g.TARAT_i;
  PlayPictures& p = g.pic;
  for (int y = g.HH_i + 1; y <= g.HH_i + 11; ++y) {
    for (int x = g.IN_i + 1; x <= g.IN_i + 7; ++x) {
      const std::string& code = shared::cell(g.VAR_s, x, y);
      // At most one of the two is set. A fixed picture is drawn in every column, an item only
      // right of the first; a code not listed sets neither and its cell stays blank.
      const PictureBuffer* item = nullptr;
      const PictureBuffer* fixed = nullptr;
      if (code == "1") fixed = &p.ANG;
      else if (code == "A") fixed = &p.ANG2;
      else if (code == "B") fixed = &p.ANG3;
      else if (code == "8") fixed = &p.MOMO2;
      else if (code == "9") fixed = &p.VMOR2;
      else if (code == " ") paste_xor(p.SPAZ, g.M_i, g.G_i);
      else if (code == "0") item = &p.TORTA;
      else if (code == "2") item = &p.RISO;
      else if (code == "3" || code == ")") item = &p.PESCE;
      else if (code == "4") item = &p.BOTTI;
      else if (code == "(") item = &p.MEDICI;
      else if (code == "/") item = &p.ESCR;
      else if (code == ".") item = &p.FUNGO;
      else if (code == "5") item = &p.FRUTTA;
      else if (code == "-") item = &p.VERDURA;
      else if (code == ",") item = &p.PASTA;
      else if (code == "+") item = &p.FUNGOBUO;
      else if (code == "*") item = &p.MOUTAI;
      else if (code == "'") item = &p.PACCO;
      else if (code == "6") item = &p.WATER;
      if (fixed != nullptr) paste(*fixed, g.M_i, g.G_i);
      // Items, toilets and excrement of the window's first column leave the board.
      if (item != nullptr) {
        // M_i equals TARAT_i (15) only in the first column; the second is already at 55.
        if (g.M_i > g.TARAT_i) paste(*item, g.M_i, g.G_i);
        else shared::set_cell(g.VAR_s, x, y, " ");
      }
      g.M_i = static_cast<int16_t>(g.M_i + 40);
    }
    g.M_i = g.TARAT_i;
    g.G_i = static_cast<int16_t>(g.G_i + 16);
  }
  // Must be tested before CONTR_i becomes 1 below: later page changes redraw the board without
  // this paste.
  if (g.CONTR_i == 0) paste(p.DTO2, g.J_i, g.K_i);
  g.CONTR_i = 1;
  if (g.SOU_i == 0) card_plays(g.SBL_i, "/q cupo");  // written without a blank before the switch
}

}  // namespace bruvio35
