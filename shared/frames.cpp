/*
 * Builds bevelled boxes from one-pixel lines, drawing all borders first and flooding last, because
 * the flood stops only at pixels of the fill colour.
 */
#include "shared/frames.h"

#include "platform/pc.h"

namespace shared {

void outline(int x1, int y1, int x2, int y2, int colour) {
  vpc::line(x1, y1, x2, y1, colour);
  vpc::line(x1, y1, x1, y2, colour);
  vpc::line(x1, y2, x2, y2, colour);
  vpc::line(x2, y1, x2, y2, colour);
}

void raised_ring(int x1, int y1, int x2, int y2, int light, int dark) {
  vpc::line(x1, y1 - 1, x2, y1 - 1, light);
  vpc::line(x1 - 1, y1 - 1, x1 - 1, y2, light);
  // The light lines stop at x2 and y2, which leaves the top right and bottom left corners to the
  // dark sides.
  vpc::line(x1 - 1, y2 + 1, x2, y2 + 1, dark);
  vpc::line(x2 + 1, y1 - 1, x2 + 1, y2 + 1, dark);
}

void sunken_ring(int x1, int y1, int x2, int y2, int depth, int light, int dark) {
  const int n = depth;
  vpc::line(x1 + n, y1 + n, x2 - n, y1 + n, dark);
  vpc::line(x1 + n, y1 + n, x1 + n, y2 - n, dark);
  // Drawn after the dark sides, the light ones overwrite the two corners they share.
  vpc::line(x2 - n, y1 + n, x2 - n, y2 - n, light);
  vpc::line(x1 + n, y2 - n, x2 - n, y2 - n, light);
}

void bevelled_frame(int x1, int y1, int x2, int y2, int band, int fill, int light, int dark) {
  outline(x1, y1, x2, y2, fill);
  raised_ring(x1, y1, x2, y2, light, dark);
  outline(x1 + band, y1 + band, x2 - band, y2 - band, fill);
  sunken_ring(x1 + band, y1 + band, x2 - band, y2 - band, 1, light, dark);
  // The seed must fall between the two outlines, so band has to be at least 2; with 8, seven
  // pixels are flooded.
  vpc::paint(x1 + 1, y1 + 1, fill, fill);
}

void bevelled_plate(int x1, int y1, int x2, int y2, int fill, int light, int dark) {
  outline(x1, y1, x2, y2, fill);
  raised_ring(x1, y1, x2, y2, light, dark);
  vpc::paint(x1 + 1, y1 + 1, fill, fill);
}

}  // namespace shared
