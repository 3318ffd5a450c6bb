// Where a frame goes in the window: the 4:3 picture inside the window's black bars, and the
// window's size at start.
#pragma once

namespace vpc {

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Rect&) const = default;
};

struct Size {
  int w = 0, h = 0;
  bool operator==(const Size&) const = default;
};

// The largest 4:3 rectangle centred in an output of out_w x out_h pixels.
Rect letterbox_4x3(int out_w, int out_h);

// The window's size at start: `scale` times 640x480, or the largest smaller multiple that the
// display holds; with scale 0 (or a display too small for 640x480) three quarters of the
// display's height at 4:3, never wider than the display.
Size initial_window_size(int scale, Size display);

}  // namespace vpc
