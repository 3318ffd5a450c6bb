#include "platform/sdl/frame_scaler.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace vpc {

std::vector<ScaleTap> scale_taps(int in, int out) {
  std::vector<ScaleTap> taps(static_cast<size_t>(std::max(out, 0)));
  if (in <= 0 || out <= 0) return taps;
  const int factor = std::max(1, (out + in - 1) / in);
  const int enlarged = in * factor;
  for (int i = 0; i < out; ++i) {
    // The output pixel's centre on the enlarged axis, sampled linearly between two enlarged pixels.
    const double centre = std::max(0.0, (i + 0.5) * enlarged / out - 0.5);
    const int left = std::min(static_cast<int>(centre), enlarged - 1);
    const int right = std::min(left + 1, enlarged - 1);
    ScaleTap& tap = taps[static_cast<size_t>(i)];
    tap.first = left / factor;
    tap.second = right / factor;
    tap.weight = static_cast<uint32_t>(std::lround((centre - left) * 256));
    if (tap.first == tap.second || tap.weight == 0) {
      tap.second = tap.first;
      tap.weight = 0;
    } else if (tap.weight >= 256) {
      tap.first = tap.second;
      tap.weight = 0;
    }
  }
  return taps;
}

namespace {

// Two changed stretches of a row this close together are drawn as one.
constexpr int kJoinGap = 32;

// The stretches [first, last] of columns at which two rows differ, those closer than kJoinGap
// joined; none when the rows are equal.
void changed_spans(const uint8_t* a, const uint8_t* b, int width, std::vector<std::pair<int, int>>& spans) {
  spans.clear();
  if (std::memcmp(a, b, static_cast<size_t>(width)) == 0) return;
  int x = 0;
  while (x < width) {
    while (x < width && a[x] == b[x]) ++x;
    if (x == width) break;
    const int first = x;
    int last = x;
    // On to the last difference that no gap of kJoinGap equal columns separates from this one.
    for (int same = 0; x < width && same < kJoinGap; ++x) {
      if (a[x] != b[x]) {
        last = x;
        same = 0;
      } else {
        ++same;
      }
    }
    spans.emplace_back(first, last);
    x = last + 1;
  }
}

// The output range [begin, end) whose taps read a frame pixel in [first, last].
std::pair<int, int> output_span(const std::vector<ScaleTap>& taps, int first, int last) {
  auto begin = std::partition_point(taps.begin(), taps.end(), [first](const ScaleTap& t) { return t.second < first; });
  auto end = std::partition_point(begin, taps.end(), [last](const ScaleTap& t) { return t.first <= last; });
  return {static_cast<int>(begin - taps.begin()), static_cast<int>(end - taps.begin())};
}

}  // namespace

const std::vector<Rect>& FrameScaler::draw(const Frame& frame, Size picture_size,
                                           const std::array<uint32_t, 256>& colours, uint32_t* pixels, int pitch,
                                           bool whole) {
  const Size frame_size{frame.width, frame.height};
  if (frame_size != frame_size_ || picture_size != picture_size_) {
    columns_ = scale_taps(frame.width, picture_size.w);
    rows_ = scale_taps(frame.height, picture_size.h);
    frame_size_ = frame_size;
    picture_size_ = picture_size;
    whole = true;
  }
  if (!drawn_ || colours != colours_ || last_pixels_.size() != frame.pixels.size()) whole = true;
  colours_ = colours;
  drawn_ = true;

  std::vector<Rect>& rects = rects_;
  rects.clear();
  if (picture_size.w <= 0 || picture_size.h <= 0) return rects;
  if (whole) {
    rects.push_back({0, 0, picture_size.w, picture_size.h});
    last_pixels_.assign(frame.pixels.begin(), frame.pixels.end());
  } else {
    // Blocks of changed frame pixels, a changed stretch of a row joining the block of the row
    // above whose columns it meets (so that two changes far apart are not drawn as the area
    // between them); the rows that changed are taken into last_pixels_ as they are found.
    const int w = frame.width;
    std::vector<Block>& open = open_blocks_;
    std::vector<std::pair<int, int>>& spans = spans_;
    open.clear();
    auto close = [&](const Block& b) {
      auto [y0, y1] = output_span(rows_, b.first_row, b.last_row);
      auto [x0, x1] = output_span(columns_, b.first_col, b.last_col);
      if (y1 > y0 && x1 > x0) rects.push_back({x0, y0, x1 - x0, y1 - y0});
    };
    for (int y = 0; y < frame.height; ++y) {
      const size_t at = static_cast<size_t>(y) * static_cast<size_t>(w);
      changed_spans(frame.pixels.data() + at, last_pixels_.data() + at, w, spans);
      if (!spans.empty()) std::memcpy(last_pixels_.data() + at, frame.pixels.data() + at, static_cast<size_t>(w));
      for (const auto& span : spans) {
        const int first = span.first, last = span.second;
        auto meets = [&](const Block& b) {
          return b.last_row == y - 1 && first <= b.last_col + kJoinGap && last >= b.first_col - kJoinGap;
        };
        const auto block = std::find_if(open.begin(), open.end(), meets);
        if (block == open.end()) {
          open.push_back({y, y, first, last});
        } else {
          block->last_row = y;
          block->first_col = std::min(block->first_col, first);
          block->last_col = std::max(block->last_col, last);
        }
      }
      // A block that no stretch of this row continued is finished.
      const auto finished =
          std::stable_partition(open.begin(), open.end(), [&](const Block& b) { return b.last_row == y; });
      std::for_each(finished, open.end(), close);
      open.erase(finished, open.end());
    }
    std::for_each(open.begin(), open.end(), close);
  }
  for (const Rect& rect : rects) draw_rect(frame, rect, pixels, pitch);
  return rects;
}

void FrameScaler::draw_rect(const Frame& frame, const Rect& rect, uint32_t* pixels, int pitch) const {
  const size_t w = static_cast<size_t>(frame.width);
  const auto colour = [&](int x, int y) {
    return colours_[frame.pixels[static_cast<size_t>(y) * w + static_cast<size_t>(x)]];
  };
  const auto sample = [&](int y, const ScaleTap& c) {
    const uint32_t a = colour(c.first, y);
    return c.weight == 0 ? a : blend_pixels(a, colour(c.second, y), c.weight);
  };
  const uint32_t* previous = nullptr;
  int previous_source = -1;
  for (int oy = rect.y; oy < rect.y + rect.h; ++oy) {
    const ScaleTap& r = rows_[static_cast<size_t>(oy)];
    uint32_t* out = pixels + static_cast<std::ptrdiff_t>(oy) * pitch + rect.x;
    if (r.weight == 0 && r.first == previous_source) {
      std::memcpy(out, previous, static_cast<size_t>(rect.w) * sizeof(uint32_t));  // the same frame row again
      continue;
    }
    for (int ox = 0; ox < rect.w; ++ox) {
      const ScaleTap& c = columns_[static_cast<size_t>(rect.x + ox)];
      const uint32_t top = sample(r.first, c);
      out[ox] = r.weight == 0 ? top : blend_pixels(top, sample(r.second, c), r.weight);
    }
    previous = out;
    previous_source = r.weight == 0 ? r.first : -1;
  }
}

}  // namespace vpc
