// The default palettes of the graphics modes, for mapping source colours to colour numbers.
#pragma once
#include <array>
#include <cstdint>

namespace assets {

struct Rgb {
  uint8_t r, g, b;
  bool operator==(const Rgb&) const = default;
};

// The 16-colour modes' default palette.
const std::array<Rgb, 16>& ega_palette();
// The 256-colour mode's default palette: the 16 colours, 16 greys, 9 rings of 24 hues, 8 black.
const std::array<Rgb, 256>& vga_palette();

}  // namespace assets
