#include "platform/sound/sample_rounding.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vpc {
namespace {

constexpr double kAmplitude = 0.3;  // of full scale: leaves room for the filters' overshoot
constexpr double kFullScale = 32767.0;
constexpr double kLowest = -32768.0;

}  // namespace

int16_t sample_of_output(double y) {
  const double scaled = std::clamp(y * kAmplitude * kFullScale, kLowest, kFullScale);
  // Rounded as lround does: the whole part, then the exact remainder.
  auto whole = static_cast<int>(scaled);
  const double rest = scaled - whole;
  whole += static_cast<int>(rest >= 0.5) - static_cast<int>(rest <= -0.5);
  return static_cast<int16_t>(whole);
}

void samples_of_outputs(const double* ys, std::span<int16_t> out) {
  std::size_t i = 0;
#if defined(__SSE2__)
  // The operations of sample_of_output, each the same IEEE operation on two lanes: max and min
  // select as std::clamp's comparisons do, the conversions truncate as the casts do, and the
  // rounded values lie in the 16-bit range, so that the saturating pack keeps them as they are.
  const __m128d amplitude = _mm_set1_pd(kAmplitude), full = _mm_set1_pd(kFullScale);
  const __m128d lowest = _mm_set1_pd(kLowest), half = _mm_set1_pd(0.5), minus_half = _mm_set1_pd(-0.5);
  for (; i + 2 <= out.size(); i += 2) {
    const __m128d scaled =
        _mm_min_pd(full, _mm_max_pd(lowest, _mm_mul_pd(_mm_mul_pd(_mm_loadu_pd(ys + i), amplitude), full)));
    const __m128i whole = _mm_cvttpd_epi32(scaled);
    const __m128d rest = _mm_sub_pd(scaled, _mm_cvtepi32_pd(whole));
    // The comparisons' 64-bit masks, as 32-bit lanes beside the whole parts.
    const __m128i up = _mm_shuffle_epi32(_mm_castpd_si128(_mm_cmpge_pd(rest, half)), _MM_SHUFFLE(3, 3, 2, 0));
    const __m128i down = _mm_shuffle_epi32(_mm_castpd_si128(_mm_cmple_pd(rest, minus_half)), _MM_SHUFFLE(3, 3, 2, 0));
    const __m128i rounded = _mm_add_epi32(_mm_sub_epi32(whole, up), down);
    const auto pair = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packs_epi32(rounded, rounded)));
    std::memcpy(&out[i], &pair, sizeof pair);
  }
#endif
  for (; i < out.size(); ++i) out[i] = sample_of_output(ys[i]);
}

}  // namespace vpc
