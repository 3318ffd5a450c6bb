/*
 * Integer arithmetic fits a 4:3 picture into an output, and picks a starting window size from a
 * scale and the display.
 */
#include "platform/sdl/view_geometry.h"

#include <algorithm>

namespace vpc {

Rect letterbox_4x3(int out_w, int out_h) {
  if (out_w <= 0 || out_h <= 0) return {};
  Rect r;
  if (static_cast<long>(out_w) * 3 > static_cast<long>(out_h) * 4) {
    r.h = out_h;
    // The +1 rounds to the nearest pixel: a height of 2 gives 9 / 3 = 3.
    r.w = static_cast<int>((static_cast<long>(out_h) * 4 + 1) / 3);
  } else {
    r.w = out_w;
    r.h = static_cast<int>((static_cast<long>(out_w) * 3 + 2) / 4);
  }
  r.w = std::min(r.w, out_w);
  r.h = std::min(r.h, out_h);
  r.x = (out_w - r.w) / 2;
  r.y = (out_h - r.h) / 2;
  return r;
}

Size initial_window_size(int scale, Size display) {
  if (display.w <= 0 || display.h <= 0) return scale > 0 ? Size{640 * scale, 480 * scale} : Size{960, 720};
  // The largest multiple up to the one asked for that the display holds.
  while (scale > 0 && (640 * scale > display.w || 480 * scale > display.h)) --scale;
  if (scale > 0) return {640 * scale, 480 * scale};
  int h = display.h * 3 / 4;
  int w = h * 4 / 3;
  if (w > display.w) {
    w = display.w * 3 / 4;
    h = w * 3 / 4;
  }
  return {std::max(w, 320), std::max(h, 240)};
}

}  // namespace vpc
