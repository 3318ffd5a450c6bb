// Capturing and pasting blocks in the memory-image layout.
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/error.h"
#include "platform/screen.h"

namespace vpc {

std::vector<uint16_t> Screen::get_block(int x1, int y1, int x2, int y2) const {
  require_graphics();
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  const int w = x2 - x1 + 1, h = y2 - y1 + 1;
  std::vector<uint8_t> colours(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int c = point(x1 + x, y1 + y);
      // point() returns -1 off the screen, so those pixels keep the 0 they were filled with and a
      // block may reach past the edges.
      if (c > 0) colours[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] = static_cast<uint8_t>(c);
    }
  }
  return encode_block(w, h, block_format(), colours.data());
}

std::size_t Screen::put_block(int x, int y, std::span<const uint16_t> words, PutAction action) {
  require_graphics();
  const BlockFormat format = block_format();
  // The size comes from the block's own words. It is checked before the first pixel is written, so
  // a refused block leaves the screen as it was. Raising a size of 0 to 1 in the check makes an
  // empty block test just its origin.
  const int w = block_width(words, format), h = block_height(words);
  // Every corner of the block must lie on the screen.
  if (!on_screen(x, y) || !on_screen(x + std::max(w, 1) - 1, y + std::max(h, 1) - 1)) fail(msg::kIllegalFunctionCall);
  // With 16 colours the mask is 15, and Preset turns colour 5 into 15 - 5 = 10.
  const int mask = colour_count() - 1;
  for (int by = 0; by < h; ++by) {
    for (int bx = 0; bx < w; ++bx) {
      const int c = block_pixel(words, format, bx, by);
      const int under = point(x + bx, y + by);
      int result = c;
      switch (action) {
        case PutAction::Pset: result = c; break;
        case PutAction::Preset: result = mask - c; break;
        case PutAction::Or: result = under | c; break;
        case PutAction::Xor: result = under ^ c; break;
        case PutAction::And: result = under & c; break;
      }
      // The mask keeps the stored number below colour_count() whatever the action produced.
      write_pixel(x + bx, y + by, static_cast<uint8_t>(result & mask));
    }
  }
  return static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
}

}  // namespace vpc
