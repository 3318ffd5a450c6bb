#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/sound/synth.h"

namespace vpc {
namespace {

TEST(SoundSynth, FrequenciesAreThoseTheTimerDivisorCanMake) {
  struct Case {
    double wanted, played;
  };
  const std::vector<Case> cases = {
      {440, 1193182.0 / 2712}, {37, 1193182.0 / 32248}, {1000, 1193182.0 / 1193},
      {32767, 1193182.0 / 36}, {5030, 1193182.0 / 237}, {0, 0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(speaker_frequency(c.wanted), c.played) << c.wanted;
}

TEST(SoundSynth, VirtualTimeMapsToTheNearestSample) {
  struct Case {
    int64_t ns, sample;
  };
  const std::vector<Case> cases = {
      {0, 0}, {1'000'000'000, 48000}, {10'416, 0}, {10'417, 1}, {-10'417, -1}, {86'400'000'000'000, 4'147'200'000},
  };
  for (const Case& c : cases) EXPECT_EQ(samples_of_ns(c.ns), c.sample) << c.ns;
}

// Amplitude of one frequency in the samples (Goertzel).
double level_at(const std::vector<int16_t>& s, double hz) {
  double w = 2 * std::numbers::pi * hz / kSampleRate, c = 2 * std::cos(w), a = 0, b = 0;
  for (int16_t v : s) {
    double n = v + c * a - b;
    b = a;
    a = n;
  }
  return std::sqrt(a * a + b * b - c * a * b) / static_cast<double>(s.size());
}

std::vector<int16_t> render_tone(double hz, int64_t samples) {
  SpeakerSynth synth;
  synth.add_tone(0, samples, hz);
  std::vector<int16_t> out(static_cast<std::size_t>(samples));
  synth.render(out);
  return out;
}

TEST(SoundSynth, HighTonesCarryNoAliasesOfTheirHarmonics) {
  // 5030 Hz: a naive square wave folds its ninth harmonic back to about 2730 Hz and its
  // eleventh to about 7330 Hz, at a ninth and an eleventh of the fundamental.
  double f = speaker_frequency(5030);
  std::vector<int16_t> s = render_tone(5030, kSampleRate);
  double fundamental = level_at(s, f);
  EXPECT_GT(fundamental, 1000);
  EXPECT_LT(level_at(s, kSampleRate - 9 * f), fundamental / 300);
  EXPECT_LT(level_at(s, 11 * f - kSampleRate), fundamental / 300);
}

TEST(SoundSynth, InaudibleTonesAreSilentAndTheSilenceBeforeAToneIsExact) {
  for (double hz : {25000.0, 32767.0}) {
    for (int16_t v : render_tone(hz, 4800)) ASSERT_EQ(v, 0) << hz;
  }
  SpeakerSynth synth;
  synth.add_tone(1000, 2000, 440);
  std::vector<int16_t> out(3000);
  synth.render(out);
  for (int i = 0; i <= 1000; ++i) ASSERT_EQ(out[static_cast<std::size_t>(i)], 0) << i;
  EXPECT_NE(out[1010], 0);
  EXPECT_EQ(synth.position(), 3000);
}

TEST(SoundSynth, StoppingCutsTheToneAndSkippingDropsWhatLiesBefore) {
  SpeakerSynth synth;
  synth.add_tone(0, 48000, 440);
  synth.add_tone(48000, 96000, 880);
  synth.stop_at(24000);
  EXPECT_EQ(synth.scheduled_end(), 24000);
  synth.skip_to(30000);
  EXPECT_EQ(synth.scheduled_end(), 30000);
  std::vector<int16_t> out(100);
  synth.render(out);
  for (int16_t v : out) ASSERT_EQ(v, 0);
}

}  // namespace
// Silence long enough for the filters to die away, between and after tones: however the
// samples are asked for, one at a time or in large blocks, they are the same.
TEST(SoundSynth, AnyBlockSizeGivesTheSameSamplesThroughLongSilences) {
  auto schedule = [](SpeakerSynth& synth) {
    synth.add_tone(100, 4900, 440);
    synth.add_tone(400'000, 404'800, 1000);  // after eight seconds of silence
    synth.add_tone(404'800, 409'600, 30000);
  };
  constexpr std::size_t kTotal = 900'000;
  SpeakerSynth one_by_one;
  schedule(one_by_one);
  std::vector<int16_t> expected(kTotal);
  for (std::size_t i = 0; i < kTotal; ++i) one_by_one.render(std::span<int16_t>(&expected[i], 1));
  for (std::size_t block : {std::size_t{7}, std::size_t{65536}, kTotal}) {
    SpeakerSynth synth;
    schedule(synth);
    std::vector<int16_t> got(kTotal);
    for (std::size_t at = 0; at < kTotal; at += block)
      synth.render(std::span<int16_t>(got).subspan(at, std::min(block, kTotal - at)));
    ASSERT_EQ(got, expected) << "blocks of " << block;
  }
  EXPECT_NE(expected[400'010], 0);
  EXPECT_EQ(expected[kTotal - 1], 0);
}

}  // namespace vpc
