// The picture loader, the bevelled frame and plate, the fixed frame layouts with their colour
// themes, and the bar gauge.
#include <vector>

#include "bruvio72/procedures.h"
#include "platform/pc.h"
#include "shared/picture_format.h"

namespace bruvio72 {

namespace {

struct ColourTriple {
  int16_t fill, light, dark;
};
// Themes 0..3: light blue, light grey, magenta, brown.
constexpr ColourTriple kThemes[4] = {{9, 11, 1}, {7, 15, 8}, {5, 13, 4}, {6, 14, 4}};

// Guards the index into kThemes; for any other number the four theme procedures return without
// drawing.
bool theme_exists(int16_t TIMAS_i) { return TIMAS_i >= 0 && TIMAS_i <= 3; }

// The bytes the block held in `buffer` needs in the current mode.
std::size_t described_block_bytes(const std::vector<uint16_t>& buffer) {
  // A block starts with two words, its width and height. Without both, the answer is the four
  // bytes of that header, more than a buffer of zero or one word holds, so the size check in
  // VISGRAF fails.
  if (buffer.size() < 2) return 4;
  shared::BlockLayout layout = shared::kSixteenColours;
  if (vpc::screen_mode() == vpc::Mode::Vga320) layout = shared::kTwoHundredFiftySixColours;
  if (vpc::screen_mode() == vpc::Mode::Mono640) layout = shared::kTwoColours;
  // The width word counts bits, not pixels: at 8 bits per pixel, 320 means 40 pixels. The layout
  // follows the current screen mode, so the mode must be set before a picture is pasted.
  const int width = buffer[0] / layout.bits_per_pixel;
  return shared::block_bytes(width, buffer[1], layout);
}

}  // namespace

// Loads a picture file and pastes it with its top left corner at the given point. TIPO_i 1 to 5
// chooses how it combines with the screen; another value returns after the load, before the size
// check.
void VISGRAF(int16_t XA1_i, int16_t YA1_i, int16_t DIMEN_i, int16_t TIPO_i,
             const std::string& NOMEFILE_s) {
  // DIMEN_i counts 16-bit words, so 6000 makes room for 12000 bytes. Zero or a negative size gives
  // an empty buffer.
  std::vector<uint16_t> GRAPHI(DIMEN_i > 0 ? static_cast<std::size_t>(DIMEN_i) : 0);
  vpc::bload(NOMEFILE_s, GRAPHI);
  vpc::PutAction action;
  switch (TIPO_i) {
    case 1: action = vpc::PutAction::Pset; break;
    case 2: action = vpc::PutAction::Preset; break;
    case 3: action = vpc::PutAction::Or; break;
    case 4: action = vpc::PutAction::Xor; break;
    case 5: action = vpc::PutAction::And; break;
    default: return;  // loaded, nothing pasted
  }
  // A block larger than the buffer that holds it is never pasted from beyond the buffer.
  if (described_block_bytes(GRAPHI) > GRAPHI.size() * 2) vpc::fail(vpc::msg::kIllegalFunctionCall);
  vpc::put_block(XA1_i, YA1_i, GRAPHI, action);
}

// Draws a raised band with a sunken inside. For 331, 59, 470, 76 and width 3, the inner outline
// runs from 334, 62 to 467, 73, and the outer rings reach one pixel beyond the given corners. Both
// outlines must be closed before the paint, which spreads from 332, 60 until it meets their
// colour. The width must be at least 2, or that starting point falls on the inner outline.
void CORNICE(int16_t J1_i, int16_t K1_i, int16_t J2_i, int16_t K2_i, int16_t ALARG_i,
             int16_t ACFON_i, int16_t ACBOR1_i, int16_t ACBOR2_i) {
  const int J1 = J1_i, K1 = K1_i, J2 = J2_i, K2 = K2_i, a = ALARG_i;
  const int F = ACFON_i, L = ACBOR1_i, D = ACBOR2_i;
  // Outer outline, then the light and dark rings outside it.
  vpc::line(J1, K1, J2, K1, F);
  vpc::line(J1, K1, J1, K2, F);
  vpc::line(J1, K2, J2, K2, F);
  vpc::line(J2, K1, J2, K2, F);
  vpc::line(J1, K1 - 1, J2, K1 - 1, L);
  vpc::line(J1 - 1, K1 - 1, J1 - 1, K2, L);
  vpc::line(J1 - 1, K2 + 1, J2, K2 + 1, D);
  vpc::line(J2 + 1, K1 - 1, J2 + 1, K2 + 1, D);
  // Inner outline inset by the band width, with its sunken rings inside.
  vpc::line(J1 + a, K1 + a, J2 - a, K1 + a, F);
  vpc::line(J1 + a, K2 - a, J2 - a, K2 - a, F);
  vpc::line(J1 + a, K1 + a, J1 + a, K2 - a, F);
  vpc::line(J2 - a, K1 + a, J2 - a, K2 - a, F);
  vpc::line(J1 + a + 1, K1 + a + 1, J2 - a - 1, K1 + a + 1, D);
  vpc::line(J1 + a + 1, K1 + a + 1, J1 + a + 1, K2 - a - 1, D);
  // Drawn after the dark lines, so the light colour wins the two corners they share.
  vpc::line(J2 - a - 1, K1 + a + 1, J2 - a - 1, K2 - a - 1, L);
  vpc::line(J1 + a + 1, K2 - a - 1, J2 - a - 1, K2 - a - 1, L);
  // The band between the two outlines.
  vpc::paint(J1 + 1, K1 + 1, F, F);
}

// A solid raised plate: closed outline, light ring above and left, dark ring below and right, then
// the filling. A plate two rows high, as in GRIGLIA, is all outline and has no inside to fill.
void RECTANGLE(int16_t X1_i, int16_t Y1_i, int16_t X2_i, int16_t Y2_i, int16_t CFON_i,
               int16_t CBOR1_i, int16_t CBOR2_i) {
  const int X1 = X1_i, Y1 = Y1_i, X2 = X2_i, Y2 = Y2_i;
  const int F = CFON_i, L = CBOR1_i, D = CBOR2_i;
  vpc::line(X1, Y1, X2, Y1, F);
  vpc::line(X1, Y1, X1, Y2, F);
  vpc::line(X1, Y2, X2, Y2, F);
  vpc::line(X2, Y1, X2, Y2, F);
  vpc::line(X1, Y1 - 1, X2, Y1 - 1, L);
  vpc::line(X1 - 1, Y1 - 1, X1 - 1, Y2, L);
  vpc::line(X1 - 1, Y2 + 1, X2, Y2 + 1, D);
  vpc::line(X2 + 1, Y1 - 1, X2 + 1, Y2 + 1, D);
  vpc::paint(X1 + 1, Y1 + 1, F, F);
}

// Plates come before the frame that surrounds them, because their rings overlap it. The plate at
// 473, 158 has its top ring on row 157, inside the band of the frame at row 155, and the band's
// paint then covers it. In the other order the plate's edge would stay on top of the frame.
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

void MASCHERE3(int16_t C1_i, int16_t C2_i, int16_t C3_i) {
  CORNICE(63, 73, 248, 93, 3, C1_i, C2_i, C3_i);
}

void GRIGLIA(int16_t C1_i, int16_t C2_i, int16_t C3_i) {
  RECTANGLE(380, 6, 382, 180, C1_i, C2_i, C3_i);
  RECTANGLE(460, 6, 462, 180, C1_i, C2_i, C3_i);
  CORNICE(85, 1, 540, 196, 3, C1_i, C2_i, C3_i);
  // Eight crossbars, at rows 25, 47 and so on to 179. Their spacing of 22 is the same step that
  // pointer_step applies to RIFRE_i.
  for (int16_t TT_i = 25; TT_i <= 180; TT_i = static_cast<int16_t>(TT_i + 22))
    RECTANGLE(91, TT_i, 534, static_cast<int16_t>(TT_i + 1), C1_i, C2_i, C3_i);
}

void TIPOMAS(int16_t TIMAS_i) {
  if (!theme_exists(TIMAS_i)) return;
  const ColourTriple& t = kThemes[TIMAS_i];
  MASCHERE(t.fill, t.light, t.dark);
}

void TIPOMAS2(int16_t TIMAS_i) {
  if (!theme_exists(TIMAS_i)) return;
  const ColourTriple& t = kThemes[TIMAS_i];
  MASCHERE2(t.fill, t.light, t.dark);
}

void TIPOMAS3(int16_t TIMAS_i) {
  if (!theme_exists(TIMAS_i)) return;
  const ColourTriple& t = kThemes[TIMAS_i];
  MASCHERE3(t.fill, t.light, t.dark);
}

void TIPOGRI(int16_t TIMAS_i) {
  if (!theme_exists(TIMAS_i)) return;
  const ColourTriple& t = kThemes[TIMAS_i];
  GRIGLIA(t.fill, t.light, t.dark);
}

// Prints a bar of full blocks padded with blanks: 5 of 17 gives 5 blocks and 12 blanks, so a
// shrinking bar wipes its old end. VARIAB_i is a reference, and a negative value becomes 0 in the
// caller's variable too.
void BARRA(int16_t RIGA_i, int16_t COLONNA_i, int16_t& VARIAB_i, int16_t SPAZI_i) {
  vpc::locate(RIGA_i, COLONNA_i);
  if (VARIAB_i < 0) VARIAB_i = 0;
  // A value above the gauge's width is an error, not a clipped bar, so callers must cap it first.
  if (SPAZI_i - VARIAB_i < 0) vpc::fail(vpc::msg::kIllegalFunctionCall);
  std::string bar(static_cast<std::size_t>(VARIAB_i), '\xDB');
  bar.append(static_cast<std::size_t>(SPAZI_i - VARIAB_i), ' ');
  vpc::print_line(bar);
}

int16_t FINALE_i() {
  vpc::cls();
  vpc::screen(vpc::Mode::Vga320);
  // Six rows, 1 to 166, by seven columns, 16 to 262, make 42 copies, with the file loaded again
  // for each. The mode is set above because VISGRAF measures the block by it.
  for (int16_t BB_i = 1; BB_i <= 170; BB_i = static_cast<int16_t>(BB_i + 33))
    for (int16_t AA_i = 16; AA_i <= 290; AA_i = static_cast<int16_t>(AA_i + 41))
      VISGRAF(AA_i, BB_i, 6000, 1, "brpres.grf");
  return 0;
}

}  // namespace bruvio72
