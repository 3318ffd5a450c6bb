// The default palettes of the screen modes.
#pragma once
#include <array>

#include "platform/pc.h"
#include "platform/screen/frame.h"

namespace vpc {

// Text mode and the 16-colour modes: the 16 colours of the colour adapter (entries 16-255 black).
// Mono640: black and white. Vga320: the standard default 256-colour palette.
std::array<Rgb, 256> default_palette(Mode mode);

}  // namespace vpc
