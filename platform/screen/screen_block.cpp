// Capturing and pasting blocks in the memory-image layout.
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/machine/error.h"
#include "platform/screen/screen.h"

namespace vpc {

std::vector<uint16_t> Screen::get_block(int x1, int y1, int x2, int y2) const {
  require_graphics();
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  const int w = x2 - x1 + 1, h = y2 - y1 + 1;
  const auto uw = static_cast<std::size_t>(w);
  std::vector<uint8_t> colours(uw * static_cast<std::size_t>(h), 0);
  // The part of each row on the screen is copied; the rest stays 0.
  const int left = std::max(x1, 0), right = std::min(x2, width_ - 1);
  for (int y = std::max(y1, 0); y <= std::min(y2, height_ - 1) && left <= right; ++y) {
    const uint8_t* from =
        &picture_
             .pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(left)];
    std::copy_n(from, right - left + 1,
                colours.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y - y1) * uw +
                                                              static_cast<std::size_t>(left - x1)));
  }
  return encode_block(w, h, block_format(), colours.data());
}

std::size_t Screen::put_block(int x, int y, std::span<const uint16_t> words, PutAction action) {
  require_graphics();
  const BlockFormat format = block_format();
  const int w = block_width(words, format), h = block_height(words);
  // Every corner of the block must lie on the screen.
  if (!on_screen(x, y) || !on_screen(x + std::max(w, 1) - 1, y + std::max(h, 1) - 1)) fail(msg::kIllegalFunctionCall);
  const auto mask = static_cast<uint8_t>(colour_count() - 1);
  const auto uw = static_cast<std::size_t>(w);
  std::vector<uint8_t> row(uw);
  uint64_t changed = 0;
  for (int by = 0; by < h; ++by) {
    block_row(words, format, by, row);
    uint8_t* under =
        &picture_
             .pixels[static_cast<std::size_t>(y + by) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    switch (action) {
      case PutAction::Pset: break;
      // clang-format off
      case PutAction::Preset: for (uint8_t& c : row) c = static_cast<uint8_t>(mask - c); break;
      case PutAction::Or: for (std::size_t bx = 0; bx < uw; ++bx) row[bx] |= under[bx]; break;
      case PutAction::Xor: for (std::size_t bx = 0; bx < uw; ++bx) row[bx] ^= under[bx]; break;
      case PutAction::And: for (std::size_t bx = 0; bx < uw; ++bx) row[bx] &= under[bx]; break;
        // clang-format on
    }
    for (std::size_t bx = 0; bx < uw; ++bx) {
      const auto result = static_cast<uint8_t>(row[bx] & mask);
      changed += under[bx] != result;
      under[bx] = result;
    }
  }
  changes_ += changed;
  return static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
}

}  // namespace vpc
