#include "platform/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vpc {
namespace {

constexpr double kAmplitude = 0.3;       // of full scale: leaves room for the filters' overshoot
constexpr double kConeCutoffHz = 5000;   // the cone rolls off the highest harmonics
constexpr double kConeQ = 0.6;           // below Butterworth's 0.707: no resonant peak
constexpr double kDcCutoffHz = 25;       // a speaker passes no direct current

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
  dc_r_ = std::exp(-2.0 * std::numbers::pi * kDcCutoffHz / kSampleRate);
  double w0 = 2.0 * std::numbers::pi * kConeCutoffHz / kSampleRate;
  double alpha = std::sin(w0) / (2.0 * kConeQ);
  double cosw = std::cos(w0);
  double a0 = 1.0 + alpha;
  b0_ = (1.0 - cosw) / 2.0 / a0;
  b1_ = (1.0 - cosw) / a0;
  b2_ = b0_;
  a1_ = -2.0 * cosw / a0;
  a2_ = (1.0 - alpha) / a0;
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

double SpeakerSynth::oscillator(const Tone& tone, int64_t sample) const {
  double dt = tone.frequency / kSampleRate;
  // Phase from the tone's own start, so that no error accumulates over a long tone.
  double t = std::fmod(static_cast<double>(sample - tone.start) * dt, 1.0);
  if (dt < 0.25) {
    double square = t < 0.5 ? 1.0 : -1.0;
    return square + poly_blep(t, dt) - poly_blep(std::fmod(t + 0.5, 1.0), dt);
  }
  // Above a quarter of the sample rate only the fundamental fits below the Nyquist limit;
  // above half of it the cone would not move audibly at all.
  if (dt < 0.5) return 4.0 / std::numbers::pi * std::sin(2.0 * std::numbers::pi * t);
  return 0.0;
}

int16_t SpeakerSynth::filter(double input) {
  double dc = input - dc_in_ + dc_r_ * dc_out_;
  dc_in_ = input;
  dc_out_ = dc;
  double y = b0_ * dc + b1_ * lp_x1_ + b2_ * lp_x2_ - a1_ * lp_y1_ - a2_ * lp_y2_;
  lp_x2_ = lp_x1_;
  lp_x1_ = dc;
  lp_y2_ = lp_y1_;
  lp_y1_ = y;
  double scaled = std::clamp(y * kAmplitude * 32767.0, -32768.0, 32767.0);
  return static_cast<int16_t>(std::lround(scaled));
}

void SpeakerSynth::render(std::span<int16_t> out) {
  for (int16_t& sample : out) {
    while (!tones_.empty() && tones_.front().end <= position_) tones_.pop_front();
    double input = 0.0;
    if (!tones_.empty() && tones_.front().start <= position_) input = oscillator(tones_.front(), position_);
    sample = filter(input);
    ++position_;
  }
}

void SpeakerSynth::render_idle(std::span<int16_t> out) {
  for (int16_t& sample : out) sample = filter(0.0);
}

}  // namespace vpc
