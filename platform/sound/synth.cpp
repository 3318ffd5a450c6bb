#include "platform/sound/synth.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "platform/sound/sample_rounding.h"

namespace vpc {
namespace {

constexpr double kConeCutoffHz = 5000;  // the cone rolls off the highest harmonics
constexpr double kConeQ = 0.6;          // below Butterworth's 0.707: no resonant peak
constexpr double kDcCutoffHz = 25;      // a speaker passes no direct current

// Correction that rounds off a unit step at phase 0 (band-limited step, two samples wide).
double poly_blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// fmod(x, 1.0) for 0 <= x < 2^63, and as exact: x less its whole part is a double itself.
double fraction(double x) { return x - static_cast<double>(static_cast<int64_t>(x)); }

}  // namespace

double speaker_frequency(double wanted_hz) {
  if (wanted_hz <= 0) return 0;
  double divisor = std::max(1.0, std::round(kTimerHz / wanted_hz));
  return kTimerHz / divisor;
}

int64_t samples_of_ns(int64_t ns) {
  // ns * rate / 1e9 with the rate in whole kilohertz: exact in 64 bits for centuries of time.
  constexpr int64_t kPerKilohertz = 1'000'000;
  int64_t scaled = ns * (kSampleRate / 1000);
  int64_t half = kPerKilohertz / 2;
  return scaled >= 0 ? (scaled + half) / kPerKilohertz : -((-scaled + half) / kPerKilohertz);
}

SpeakerSynth::SpeakerSynth() {
  Filters& f = filters_;
  f.dc_r = std::exp(-2.0 * std::numbers::pi * kDcCutoffHz / kSampleRate);
  double w0 = 2.0 * std::numbers::pi * kConeCutoffHz / kSampleRate;
  double alpha = std::sin(w0) / (2.0 * kConeQ);
  double cosw = std::cos(w0);
  double a0 = 1.0 + alpha;
  f.b0 = (1.0 - cosw) / 2.0 / a0;
  f.b1 = (1.0 - cosw) / a0;
  f.b2 = f.b0;
  f.a1 = -2.0 * cosw / a0;
  f.a2 = (1.0 - alpha) / a0;
}

void SpeakerSynth::add_tone(int64_t start_sample, int64_t end_sample, double frequency_hz) {
  start_sample = std::max(start_sample, position_);
  if (end_sample <= start_sample) return;
  tones_.push_back(Tone{start_sample, end_sample, speaker_frequency(frequency_hz)});
}

void SpeakerSynth::stop_at(int64_t sample) {
  while (!tones_.empty() && tones_.back().start >= sample) tones_.pop_back();
  if (!tones_.empty()) tones_.back().end = std::min(tones_.back().end, sample);
}

void SpeakerSynth::skip_to(int64_t sample) {
  if (sample <= position_) return;
  position_ = sample;
  while (!tones_.empty() && tones_.front().end <= position_) tones_.pop_front();
}

int64_t SpeakerSynth::scheduled_end() const {
  return tones_.empty() ? position_ : std::max(position_, tones_.back().end);
}

[[gnu::always_inline]] inline double SpeakerSynth::oscillator(const Tone& tone, double dt, int64_t sample) const {
  // Phase from the tone's own start, so that no error accumulates over a long tone.
  double t = fraction(static_cast<double>(sample - tone.start) * dt);
  if (dt < 0.25) {
    double square = t < 0.5 ? 1.0 : -1.0;
    return square + poly_blep(t, dt) - poly_blep(fraction(t + 0.5), dt);
  }
  // Above a quarter of the sample rate only the fundamental fits below the Nyquist limit;
  // above half of it the cone would not move audibly at all.
  if (dt < 0.5) return 4.0 / std::numbers::pi * std::sin(2.0 * std::numbers::pi * t);
  return 0.0;
}

[[gnu::always_inline]] inline double SpeakerSynth::Filters::step(double input) {
  double dc = input - dc_in + dc_r * dc_out;
  dc_in = input;
  dc_out = dc;
  double y = b0 * dc + b1 * lp_x1 + b2 * lp_x2 - a1 * lp_y1 - a2 * lp_y2;
  lp_x2 = lp_x1;
  lp_x1 = dc;
  lp_y2 = lp_y1;
  lp_y1 = y;
  return y;
}

template <typename Input>
[[gnu::always_inline]] inline void SpeakerSynth::Filters::run(std::span<int16_t> out, const Input& input) {
  // In pieces this short the processor turns one piece's outputs into samples while the chain of
  // the next piece goes on.
  constexpr std::size_t kPiece = 16;
  std::array<double, kPiece> outputs;
  for (std::size_t from = 0; from < out.size(); from += kPiece) {
    const std::size_t n = std::min(kPiece, out.size() - from);
    for (std::size_t k = 0; k < n; ++k) outputs[k] = step(input(from + k));
    samples_of_outputs(outputs.data(), out.subspan(from, n));
  }
}

void SpeakerSynth::render_silence(std::span<int16_t> out) {
  // Looked at every kSettleCheck-th silent sample: a state that one more sample leaves as it is,
  // bit for bit, is the filters' tail died away, and every sample from it until the next tone is
  // the same.
  constexpr uint64_t kSettleCheck = 256;
  std::size_t i = 0;
  while (i < out.size()) {
    if (settled_) {
      std::fill(out.begin() + static_cast<std::ptrdiff_t>(i), out.end(), settled_sample_);
      return;
    }
    const auto before_check = static_cast<std::size_t>(kSettleCheck - 1 - silent_samples_ % kSettleCheck);
    const std::size_t plain = std::min(before_check, out.size() - i);
    Filters f = filters_;
    f.run(out.subspan(i, plain), [](std::size_t) { return 0.0; });
    filters_ = f;
    i += plain;
    silent_samples_ += plain;
    if (i == out.size()) return;
    ++silent_samples_;
    const auto state = filters_.state();
    out[i] = sample_of_output(filters_.step(0.0));
    if (filters_.state() == state) {
      settled_ = true;
      settled_sample_ = out[i];
    }
    ++i;
  }
}

std::array<uint64_t, 6> SpeakerSynth::Filters::state() const {
  return {std::bit_cast<uint64_t>(dc_in), std::bit_cast<uint64_t>(dc_out), std::bit_cast<uint64_t>(lp_x1),
          std::bit_cast<uint64_t>(lp_x2), std::bit_cast<uint64_t>(lp_y1),  std::bit_cast<uint64_t>(lp_y2)};
}

void SpeakerSynth::render_tone(const Tone& tone, std::span<int16_t> out) {
  const double dt = tone.frequency / kSampleRate;
  Filters f = filters_;
  f.run(out, [&](std::size_t i) { return oscillator(tone, dt, position_ + static_cast<int64_t>(i)); });
  filters_ = f;
}

void SpeakerSynth::render(std::span<int16_t> out) {
  // One stretch at a time: a tone sounding to its end, or silence to the next tone's start.
  while (!out.empty()) {
    while (!tones_.empty() && tones_.front().end <= position_) tones_.pop_front();
    const bool sounding = !tones_.empty() && tones_.front().start <= position_;
    int64_t length = static_cast<int64_t>(out.size());
    if (!tones_.empty()) length = std::min(length, (sounding ? tones_.front().end : tones_.front().start) - position_);
    const std::span<int16_t> stretch = out.first(static_cast<std::size_t>(length));
    if (sounding) {
      settled_ = false;
      silent_samples_ = 0;
      render_tone(tones_.front(), stretch);
    } else {
      render_silence(stretch);
    }
    position_ += length;
    out = out.subspan(stretch.size());
  }
}

void SpeakerSynth::render_idle(std::span<int16_t> out) { render_silence(out); }

int64_t SpeakerSynth::known_zeros(int64_t limit) const {
  if (!settled_ || settled_sample_ != 0) return 0;
  for (const Tone& tone : tones_) {
    if (tone.end <= position_) continue;
    limit = std::min(limit, tone.start);
    break;
  }
  return std::max<int64_t>(0, limit - position_);
}

}  // namespace vpc
