// The window's icon, drawn from one of the game's own pictures (a memory-image file of a
// 16-colour block, as the programs paste them).
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/pc.h"

namespace vpc {

struct Icon {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> argb;  // width * height pixels, 0xAARRGGBB, row by row
};

// The side of the square icon.
inline constexpr int kIconSide = 64;

// The icon of a picture shown in `mode`: the picture's drawn part (what is not the black
// ground around it) enlarged by whole steps as it looks on a 4:3 screen, centred on a
// transparent square of kIconSide; the black ground that reaches the picture's edges is
// transparent, black inside the figure stays. Nothing for a file that is no such picture or
// holds nothing drawn.
std::optional<Icon> icon_from_picture(std::span<const uint8_t> file, Mode mode);

// The icon of the picture file `cp437_name` of the current directory; nothing when the file is
// missing or unreadable.
std::optional<Icon> load_icon(std::string_view cp437_name, Mode mode);

}  // namespace vpc
