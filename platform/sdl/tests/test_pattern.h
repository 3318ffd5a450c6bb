// A frame for looking at the window: a checker of squares and a filled circle, both square and
// round only when the frame is shown at 4:3, with a one-pixel white border on the frame's edges.
#pragma once
#include "platform/screen/frame.h"

namespace vpc::test {

inline constexpr int kCheckerDark = 1;   // blue
inline constexpr int kCheckerLight = 8;  // dark grey
inline constexpr int kCircle = 14;       // yellow
inline constexpr int kBorder = 15;       // white

// 640x200, 320x200 or 640x400; `shift` moves the circle (a changing frame).
Frame test_pattern(int width, int height, int shift = 0);

}  // namespace vpc::test
