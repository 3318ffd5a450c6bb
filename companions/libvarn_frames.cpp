// Frames and plates drawn with one-pixel lines and a flood fill; later lines settle the corners.
#include "companions/libvarn.h"
#include "platform/pc.h"
#include "shared/frames.h"

namespace libvarn {

float CORNCOLOR_f(int16_t& J1_i, int16_t& K1_i, int16_t& J2_i, int16_t& K2_i, int16_t& LARG_i, int16_t& CFON_i,
                  int16_t& CSUP1_i, int16_t& CSUP2_i, int16_t& CINF1_i, int16_t& CINF2_i) {
  const int J1 = J1_i, K1 = K1_i, J2 = J2_i, K2 = K2_i, a = LARG_i;
  const int F = CFON_i, L1 = CSUP1_i, L2 = CSUP2_i, D1 = CINF1_i, D2 = CINF2_i;
  // Outer outline and the first outer ring.
  shared::outline(J1, K1, J2, K2, F);
  shared::raised_ring(J1, K1, J2, K2, L1, D1);
  // Second outer ring.
  vpc::line(J1 - 2, K1 - 2, J2 + 1, K1 - 2, L2);
  vpc::line(J1 - 2, K1 - 2, J1 - 2, K2 + 2, L2);
  vpc::line(J1 - 2, K2 + 2, J2 + 1, K2 + 2, D2);
  vpc::line(J2 + 2, K1 - 2, J2 + 2, K2 + 2, D2);
  // Inner outline, inset by the band, and its two sunken rings.
  shared::outline(J1 + a, K1 + a, J2 - a, K2 - a, F);
  shared::sunken_ring(J1 + a, K1 + a, J2 - a, K2 - a, 1, L1, D1);
  shared::sunken_ring(J1 + a, K1 + a, J2 - a, K2 - a, 2, L2, D2);
  // The band between the two outlines.
  vpc::paint(J1 + 1, K1 + 1, F, F);
  return 0;
}

float RECTCOLOR_f(int16_t& X1_i, int16_t& Y1_i, int16_t& X2_i, int16_t& Y2_i, int16_t& CFON_i, int16_t& CSUP1_i,
                  int16_t& CSUP2_i, int16_t& CINF1_i, int16_t& CINF2_i) {
  const int X1 = X1_i, Y1 = Y1_i, X2 = X2_i, Y2 = Y2_i;
  const int F = CFON_i, L1 = CSUP1_i, L2 = CSUP2_i, D1 = CINF1_i, D2 = CINF2_i;
  shared::outline(X1, Y1, X2, Y2, F);
  shared::raised_ring(X1, Y1, X2, Y2, L1, D1);
  vpc::line(X1 - 1, Y1 - 2, X2 + 1, Y1 - 2, L2);
  vpc::line(X1 - 2, Y1 - 2, X1 - 2, Y2 + 2, L2);
  vpc::line(X1 - 2, Y2 + 2, X2 + 1, Y2 + 2, D2);
  vpc::line(X2 + 2, Y1 - 2, X2 + 2, Y2 + 2, D2);
  vpc::paint(X1 + 1, Y1 + 1, F, F);
  return 0;
}

float CORNICE_f(int16_t& J1_i, int16_t& K1_i, int16_t& J2_i, int16_t& K2_i, int16_t& ALARG_i, int16_t& ACFON_i,
                int16_t& ACBOR1_i, int16_t& ACBOR2_i) {
  shared::bevelled_frame(J1_i, K1_i, J2_i, K2_i, ALARG_i, ACFON_i, ACBOR1_i, ACBOR2_i);
  return 0;
}

float RECTANGLE_f(int16_t& X1_i, int16_t& Y1_i, int16_t& X2_i, int16_t& Y2_i, int16_t& CFON_i, int16_t& CBOR1_i,
                  int16_t& CBOR2_i) {
  shared::bevelled_plate(X1_i, Y1_i, X2_i, Y2_i, CFON_i, CBOR1_i, CBOR2_i);
  return 0;
}

}  // namespace libvarn
