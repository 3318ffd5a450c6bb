// Scales a frame of colour numbers into 32-bit window pixels on the processor, in one pass:
// each frame pixel is enlarged by a whole number, then the result is scaled linearly to the
// picture's size, so every frame pixel stays a solid block with at most one blended pixel at its
// edges. Only the pixels whose frame pixels changed since the last frame are written.
#pragma once
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/screen/frame.h"
#include "platform/sdl/view_geometry.h"

namespace vpc {

// One output pixel along an axis: the two frame pixels it is made of and the weight of the
// second (0 to 256; 0 means the first alone).
struct ScaleTap {
  int first = 0, second = 0;
  uint32_t weight = 0;
  bool operator==(const ScaleTap&) const = default;
};

// The taps of `out` output pixels taken from `in` frame pixels (enlarged by the whole number
// that brings them at least to `out`, then linearly scaled).
std::vector<ScaleTap> scale_taps(int in, int out);

// Mixes two 32-bit pixels of four 8-bit channels: weight 0 gives a, 256 gives b.
inline uint32_t blend_pixels(uint32_t a, uint32_t b, uint32_t weight) {
  const uint32_t keep = 256 - weight;
  const uint32_t odd = (((a & 0xFF00FFu) * keep + (b & 0xFF00FFu) * weight) >> 8) & 0xFF00FFu;
  const uint32_t even = (((a >> 8) & 0xFF00FFu) * keep + ((b >> 8) & 0xFF00FFu) * weight) & 0xFF00FF00u;
  return odd | even;
}

class FrameScaler {
 public:
  // Draws `frame` into the picture of `picture_size` at `pixels` (rows `pitch` pixels apart),
  // with `colours` the window's pixel value of each colour number. Writes only what changed
  // since the last call, or everything when `whole` (or the sizes or colours changed).
  // Returns the rectangles written, relative to the picture (valid until the next call).
  const std::vector<Rect>& draw(const Frame& frame, Size picture_size, const std::array<uint32_t, 256>& colours,
                                uint32_t* pixels, int pitch, bool whole);

 private:
  void draw_rect(const Frame& frame, const Rect& rect, uint32_t* pixels, int pitch) const;

  Size frame_size_, picture_size_;
  std::vector<ScaleTap> columns_, rows_;
  std::vector<uint8_t> last_pixels_;
  std::vector<Rect> rects_;
  // Kept between calls for their storage.
  struct Block {
    int first_row, last_row, first_col, last_col;
  };
  std::vector<Block> open_blocks_;
  std::vector<std::pair<int, int>> spans_;
  std::array<uint32_t, 256> colours_{};
  bool drawn_ = false;
};

}  // namespace vpc
