// The PC speaker as it sounds: a square wave at the frequency the timer can make, band-limited,
// with the speaker cone's gentle low-pass and no DC. Mono 16-bit; deterministic sample for sample.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <span>

namespace vpc {

inline constexpr int kSampleRate = 48000;
inline constexpr double kTimerHz = 1193182.0;

// The frequency the speaker really plays for a wanted one: the timer's input clock divided by
// the nearest whole divisor.
double speaker_frequency(double wanted_hz);

// Sample index (at kSampleRate) of a span of virtual time, rounded to the nearest sample.
int64_t samples_of_ns(int64_t ns);

// Renders scheduled tones into samples, one stretch after another.
class SpeakerSynth {
 public:
  SpeakerSynth();

  // Tones come in order of start and do not overlap; samples are absolute indices.
  // A tone starting before the render position keeps only its part from there on.
  void add_tone(int64_t start_sample, int64_t end_sample, double frequency_hz);
  // Silences every tone from `sample` on.
  void stop_at(int64_t sample);
  // Jumps the render position forward; the tones before it are dropped.
  void skip_to(int64_t sample);

  int64_t position() const { return position_; }
  // The end of the last tone still to be rendered, or the position when there is none.
  int64_t scheduled_end() const;

  // The next out.size() samples from the position, which moves on by as many.
  void render(std::span<int16_t> out);
  // How many of the samples from the position up to `limit` are known to be 0 without
  // rendering them: silence after the filters' tail has died away to nothing.
  int64_t known_zeros(int64_t limit) const;
  // Silence through the filters (their tail dies away) without moving the position.
  void render_idle(std::span<int16_t> out);

 private:
  struct Tone {
    int64_t start;
    int64_t end;
    double frequency;
  };
  // `dt`: the tone's frequency over the sample rate.
  double oscillator(const Tone& tone, double dt, int64_t sample) const;
  // The DC blocker, then the two-pole low-pass of the cone: their state and coefficients, copied
  // into a local for a stretch of samples so that they stay in registers.
  struct Filters {
    double dc_in = 0, dc_out = 0;
    double lp_x1 = 0, lp_x2 = 0, lp_y1 = 0, lp_y2 = 0;
    double dc_r = 0, b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    // The filters' next output for `input`, not yet a sample.
    double step(double input);
    // The samples for the inputs input(0) to input(out.size() - 1): the filters' outputs, a chain
    // of dependent operations, are made a piece at a time, then the piece's samples, which depend
    // on nothing but their own output.
    template <typename Input>
    void run(std::span<int16_t> out, const Input& input);
    std::array<uint64_t, 6> state() const;
  };
  void render_tone(const Tone& tone, std::span<int16_t> out);
  void render_silence(std::span<int16_t> out);

  std::deque<Tone> tones_;
  int64_t position_ = 0;
  Filters filters_;
  // Silence has brought the filters to a state it no longer changes, giving this sample.
  bool settled_ = false;
  int16_t settled_sample_ = 0;
  uint64_t silent_samples_ = 0;
};

}  // namespace vpc
