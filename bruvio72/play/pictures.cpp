// The picture loader, the bevelled frame and plate, the fixed frame layouts with their colour
// themes, and the bar gauge.
#include <string>

#include "bruvio72/procedures.h"
#include "platform/pc.h"
#include "shared/frames.h"
#include "shared/picture_paste.h"

namespace bruvio72 {

namespace {

// Draws the panel's frames and bars, leaving pictures, frames and plates to the shared routines. A
// TIPO function hands a theme number and a layout to in_theme, which looks up three colours and
// calls the layout with them, so the layouts hold only coordinates. BARRA stands apart and prints
// a gauge as text in the current colour.
struct ColourTriple {
  int16_t fill, light, dark;
};
// Themes 0..3: light blue, light grey, magenta, brown.
constexpr ColourTriple kThemes[4] = {{9, 11, 1}, {7, 15, 8}, {5, 13, 4}, {6, 14, 4}};

bool theme_exists(int16_t TIMAS_i) { return TIMAS_i >= 0 && TIMAS_i <= 3; }

}  // namespace

void VISGRAF(int16_t XA1_i, int16_t YA1_i, int16_t DIMEN_i, int16_t TIPO_i, const std::string& NOMEFILE_s) {
  // A negative size becomes 0 first, since the cast to an unsigned type would turn it into a huge
  // one.
  const std::size_t words = DIMEN_i > 0 ? static_cast<std::size_t>(DIMEN_i) : 0;
  shared::load_and_paste(XA1_i, YA1_i, words, TIPO_i, NOMEFILE_s);
}

void CORNICE(int16_t J1_i, int16_t K1_i, int16_t J2_i, int16_t K2_i, int16_t ALARG_i, int16_t ACFON_i, int16_t ACBOR1_i,
             int16_t ACBOR2_i) {
  shared::bevelled_frame(J1_i, K1_i, J2_i, K2_i, ALARG_i, ACFON_i, ACBOR1_i, ACBOR2_i);
}

void RECTANGLE(int16_t X1_i, int16_t Y1_i, int16_t X2_i, int16_t Y2_i, int16_t CFON_i, int16_t CBOR1_i,
               int16_t CBOR2_i) {
  shared::bevelled_plate(X1_i, Y1_i, X2_i, Y2_i, CFON_i, CBOR1_i, CBOR2_i);
}

void MASCHERE(int16_t C1_i, int16_t C2_i, int16_t C3_i) {
  CORNICE(311, 2, 630, 19, 2, C1_i, C2_i, C3_i);
  CORNICE(331, 59, 470, 76, 3, C1_i, C2_i, C3_i);
  RECTANGLE(569, 64, 574, 71, C1_i, C2_i, C3_i);
  CORNICE(491, 59, 629, 76, 3, C1_i, C2_i, C3_i);
  CORNICE(331, 91, 470, 108, 3, C1_i, C2_i, C3_i);
  CORNICE(491, 91, 629, 108, 3, C1_i, C2_i, C3_i);
  RECTANGLE(473, 128, 486, 136, C1_i, C2_i, C3_i);
  CORNICE(331, 123, 629, 140, 3, C1_i, C2_i, C3_i);
  RECTANGLE(473, 158, 486, 167, C1_i, C2_i, C3_i);
  RECTANGLE(561, 158, 569, 167, C1_i, C2_i, C3_i);
  CORNICE(331, 155, 629, 172, 3, C1_i, C2_i, C3_i);
}

void MASCHERE2(int16_t C1_i, int16_t C2_i, int16_t C3_i) {
  CORNICE(325, 65, 633, 126, 3, C1_i, C2_i, C3_i);
  CORNICE(340, 135, 612, 190, 3, C1_i, C2_i, C3_i);
}

void MASCHERE3(int16_t C1_i, int16_t C2_i, int16_t C3_i) { CORNICE(63, 73, 248, 93, 3, C1_i, C2_i, C3_i); }

void GRIGLIA(int16_t C1_i, int16_t C2_i, int16_t C3_i) {
  RECTANGLE(380, 6, 382, 180, C1_i, C2_i, C3_i);
  RECTANGLE(460, 6, 462, 180, C1_i, C2_i, C3_i);
  CORNICE(85, 1, 540, 196, 3, C1_i, C2_i, C3_i);
  // Draws eight rules, at 25, 47 and so on up to 179; the next, 201, is past the limit.
  for (int16_t TT_i = 25; TT_i <= 180; TT_i = static_cast<int16_t>(TT_i + 22))
    RECTANGLE(91, TT_i, 534, static_cast<int16_t>(TT_i + 1), C1_i, C2_i, C3_i);
}

namespace {

// A frame layout in the colours of theme TIMAS_i; an unknown theme draws nothing.
void in_theme(int16_t TIMAS_i, void (*layout)(int16_t, int16_t, int16_t)) {
  // Must come before the lookup, because kThemes has just four entries and the number is not
  // checked by the callers here.
  if (!theme_exists(TIMAS_i)) return;
  const ColourTriple& t = kThemes[TIMAS_i];
  layout(t.fill, t.light, t.dark);
}

}  // namespace

void TIPOMAS(int16_t TIMAS_i) { in_theme(TIMAS_i, MASCHERE); }
void TIPOMAS2(int16_t TIMAS_i) { in_theme(TIMAS_i, MASCHERE2); }
void TIPOMAS3(int16_t TIMAS_i) { in_theme(TIMAS_i, MASCHERE3); }
void TIPOGRI(int16_t TIMAS_i) { in_theme(TIMAS_i, GRIGLIA); }

void BARRA(int16_t RIGA_i, int16_t COLONNA_i, int16_t& VARIAB_i, int16_t SPAZI_i) {
  vpc::locate(RIGA_i, COLONNA_i);
  // VARIAB_i is a reference, so the caller's own variable is raised to 0 too.
  if (VARIAB_i < 0) VARIAB_i = 0;
  // A value wider than the bar is refused here, before the difference is cast to an unsigned
  // length for the padding.
  if (SPAZI_i - VARIAB_i < 0) vpc::fail(vpc::msg::kIllegalFunctionCall);
  std::string bar(static_cast<std::size_t>(VARIAB_i), '\xDB');
  // Padding to the full width erases what a longer bar left: 5 of 16 prints 5 blocks and 11
  // spaces.
  bar.append(static_cast<std::size_t>(SPAZI_i - VARIAB_i), ' ');
  vpc::print_line(bar);
}

}  // namespace bruvio72
