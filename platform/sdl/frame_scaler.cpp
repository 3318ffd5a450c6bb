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

// The first and last column at which two rows differ; nothing when they are equal.
bool changed_span(const uint8_t* a, const uint8_t* b, int width, int& first, int& last) {
  if (std::memcmp(a, b, static_cast<size_t>(width)) == 0) return false;
  first = 0;
  while (a[first] == b[first]) ++first;
  last = width - 1;
  while (a[last] == b[last]) --last;
  return true;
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
    // Runs of changed frame rows, each with the columns that changed in it; the rows that
    // changed are taken into last_pixels_ as they are found.
    const int w = frame.width;
    int run_first_row = -1, run_last_row = -1, first_col = w, last_col = -1;
    auto close_run = [&] {
      if (run_first_row < 0) return;
      auto [y0, y1] = output_span(rows_, run_first_row, run_last_row);
      auto [x0, x1] = output_span(columns_, first_col, last_col);
      if (y1 > y0 && x1 > x0) rects.push_back({x0, y0, x1 - x0, y1 - y0});
      run_first_row = -1;
      first_col = w;
      last_col = -1;
    };
    for (int y = 0; y < frame.height; ++y) {
      const size_t at = static_cast<size_t>(y) * static_cast<size_t>(w);
      int first = 0, last = 0;
      if (changed_span(frame.pixels.data() + at, last_pixels_.data() + at, w, first, last)) {
        std::memcpy(last_pixels_.data() + at, frame.pixels.data() + at, static_cast<size_t>(w));
        if (run_first_row < 0) run_first_row = y;
        run_last_row = y;
        first_col = std::min(first_col, first);
        last_col = std::max(last_col, last);
      } else {
        close_run();
      }
    }
    close_run();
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
