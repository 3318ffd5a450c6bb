// Capturing and pasting blocks in the memory-image layout.
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/machine/error.h"
#include "platform/screen/pixel_bytes.h"
#include "platform/screen/screen.h"

namespace vpc {

std::vector<uint16_t> Screen::get_block(int x1, int y1, int x2, int y2) const {
  require_graphics();
  const int w = std::abs(x2 - x1) + 1, h = std::abs(y2 - y1) + 1;
  std::vector<uint16_t> words(block_words(w, h, block_format()));
  get_block(x1, y1, x2, y2, words);
  return words;
}

std::size_t Screen::get_block(int x1, int y1, int x2, int y2, std::span<uint16_t> out) const {
  require_graphics();
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  const int w = x2 - x1 + 1, h = y2 - y1 + 1;
  const BlockFormat format = block_format();
  const std::size_t words = block_words(w, h, format);
  if (words > out.size()) fail(msg::kIllegalFunctionCall);
  const auto stride = static_cast<std::size_t>(width_);
  if (on_screen(x1, y1) && on_screen(x2, y2)) {
    encode_block_into(w, h, format,
                      &picture_.pixels[static_cast<std::size_t>(y1) * stride + static_cast<std::size_t>(x1)], stride,
                      out);
    return words;
  }
  const auto uw = static_cast<std::size_t>(w);
  std::vector<uint8_t> colours(uw * static_cast<std::size_t>(h), 0);
  // The part of each row on the screen is copied; the rest stays 0.
  const int left = std::max(x1, 0), right = std::min(x2, width_ - 1);
  for (int y = std::max(y1, 0); y <= std::min(y2, height_ - 1) && left <= right; ++y) {
    const uint8_t* from = &picture_.pixels[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(left)];
    std::copy_n(from, right - left + 1,
                colours.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y - y1) * uw +
                                                              static_cast<std::size_t>(left - x1)));
  }
  encode_block_into(w, h, format, colours.data(), uw, out);
  return words;
}

std::size_t Screen::put_block(int x, int y, std::span<const uint16_t> words, PutAction action) {
  require_graphics();
  const BlockFormat format = block_format();
  const int w = block_width(words, format), h = block_height(words);
  // Every corner of the block must lie on the screen.
  if (!on_screen(x, y) || !on_screen(x + std::max(w, 1) - 1, y + std::max(h, 1) - 1)) fail(msg::kIllegalFunctionCall);
  // The colour numbers count 2, 16 or 256: one less is a mask of low bits, under which the
  // inverse of a colour (mask - c) is its complement.
  const uint64_t mask = static_cast<uint64_t>(colour_count() - 1) * 0x0101010101010101ULL;
  const auto uw = static_cast<std::size_t>(w);
  uint8_t spare[kMaxBlockRowBytes];
  uint64_t changed = 0;
  // Eight pixels at a time, as whole words.
  for (int by = 0; by < h; ++by) {
    const uint8_t* row = block_row_bytes(words, format, by, spare);
    uint8_t* under =
        &picture_
             .pixels[static_cast<std::size_t>(y + by) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    for (std::size_t bx = 0; bx < uw; bx += 8) {
      const std::size_t count = std::min<std::size_t>(8, uw - bx);
      const uint64_t old = load_some_pixels(under + bx, count);
      uint64_t eight = row_pixels(row, format, w, bx);
      switch (action) {
        case PutAction::Pset: break;
        case PutAction::Preset: eight = ~eight; break;
        case PutAction::Or: eight |= old; break;
        case PutAction::Xor: eight ^= old; break;
        case PutAction::And: eight &= old; break;
      }
      eight &= mask;
      if (count < 8) eight &= ~uint64_t{0} >> (64 - 8 * count);  // the bytes past the block
      changed |= old ^ eight;
      store_some_pixels(under + bx, eight, count);
    }
  }
  changes_ += changed != 0;
  return static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
}

}  // namespace vpc
