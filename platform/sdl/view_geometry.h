// Where a frame goes in the window: the 4:3 picture inside the window's black bars, and the
// integer prescale that keeps its pixels sharp before the final filtered scaling.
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

// Whole-number factors per axis that bring a frame at least up to the target size (never below 1),
// so that the last step only shrinks a little and each frame pixel stays a solid block.
// Factors are capped so the prescaled size stays within max_w x max_h.
Size prescale_factors(Size frame, Size target, Size max = {16384, 16384});

// The window's size at start: `scale` times 640x480, or (scale 0) three quarters of the
// display's height at 4:3, never wider than the display.
Size initial_window_size(int scale, Size display);

}  // namespace vpc
