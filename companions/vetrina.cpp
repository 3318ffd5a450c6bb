/*
 * Shows one framed credits screen, waits for a key and hands over to the game, keeping the results
 * of its library calls in the module.
 */
#include "companions/vetrina.h"

#include <cmath>

#include "companions/libvarn.h"
#include "platform/pc.h"
#include "platform/screen/rasterfont.h"

namespace vetrina {

void VETRINA(Module& m) {
  vpc::screen(vpc::Mode::Vga320);
  // Fonts are loaded from those registered, so this comes first. Without the file both counts are
  // 0 and the launcher carries on with the frame alone.
  m.RR_i = static_cast<int16_t>(vpc::register_fonts("helve.fon"));
  m.L_i = static_cast<int16_t>(vpc::load_font("s3,n0-n1"));

  int16_t J1 = 88, K1 = 60, J2 = 248, K2 = 112, LARG = 2;
  int16_t CFON = 24, CSUP1 = 25, CSUP2 = 26, CINF1 = 23, CINF2 = 22;
  m.VV_i =
      static_cast<int16_t>(std::lround(libvarn::CORNCOLOR_f(J1, K1, J2, K2, LARG, CFON, CSUP1, CSUP2, CINF1, CINF2)));

  vpc::set_text_colour(15);
  m.TT_i = static_cast<int16_t>(vpc::draw_text(100, 68, kCreditLine1));
  m.TT_i = static_cast<int16_t>(vpc::draw_text(130, 130, "Premi un tasto...."));
  vpc::set_text_colour(10);
  m.TT_i = static_cast<int16_t>(vpc::draw_text(124, 80, kCreditLine2));
  m.TT_i = static_cast<int16_t>(vpc::draw_text(130, 92, kCreditLine3));

  m.X_s = vpc::wait_key();
  vpc::replace_program(std::string(kGameProgram) + ".EXE");
}

}  // namespace vetrina
