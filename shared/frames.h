// The bevelled frame and plate drawn with one-pixel lines and a flood fill, as edition 7.2 and
// the library draw them; later lines settle the corners.
#pragma once

namespace shared {

// The four sides of (x1, y1)-(x2, y2) in `colour`.
void outline(int x1, int y1, int x2, int y2, int colour);
// The ring just outside (x1, y1)-(x2, y2): light on top and left, dark on bottom and right.
void raised_ring(int x1, int y1, int x2, int y2, int light, int dark);
// The ring `depth` pixels inside (x1, y1)-(x2, y2): dark on top and left, light on right and bottom.
void sunken_ring(int x1, int y1, int x2, int y2, int depth, int light, int dark);

// Outline, raised ring, the inner outline `band` pixels in with its sunken ring, then the
// band between the two outlines filled.
void bevelled_frame(int x1, int y1, int x2, int y2, int band, int fill, int light, int dark);
// Outline and raised ring, the inside filled.
void bevelled_plate(int x1, int y1, int x2, int y2, int fill, int light, int dark);

}  // namespace shared
