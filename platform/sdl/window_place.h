// The window's place and size, handed from a program to the one it starts through the process
// environment (VPC_WINDOW_X/Y/W/H, and VPC_FULLSCREEN), so that the next program takes the screen
// where this one stood.
#pragma once
#include <optional>

namespace vpc {

struct WindowPlace {
  int x = 0, y = 0, w = 0, h = 0;  // window units, as the window system places them
  bool operator==(const WindowPlace&) const = default;
};

// The place left by the program that started this one; nothing when it is missing or not sane.
std::optional<WindowPlace> read_window_place();
// Leaves the place (the windowed one, also while fullscreen) and the fullscreen state for the
// next program.
void write_window_place(const WindowPlace& place, bool fullscreen);

}  // namespace vpc
