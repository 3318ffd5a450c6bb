#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/sound/background_sink.h"
#include "platform/sound/speaker.h"
#include "platform/sound/synth.h"

namespace vpc {
namespace {

namespace fs = std::filesystem;
constexpr int64_t kMs = 1'000'000;

fs::path temp_wav(const std::string& name) {
  fs::path p = fs::temp_directory_path() / ("vpc_sound_" + std::to_string(::getpid()) + "_" + name + ".wav");
  fs::remove(p);
  return p;
}

std::vector<uint8_t> bytes_of(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t u32(const std::vector<uint8_t>& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

struct Wav {
  uint32_t riff_size = 0, rate = 0, data_size = 0;
  std::vector<int16_t> samples;
};

Wav read_wav(const fs::path& p) {
  std::vector<uint8_t> b = bytes_of(p);
  Wav w;
  if (b.size() < 44) return w;
  w.riff_size = u32(b, 4);
  w.rate = u32(b, 24);
  w.data_size = u32(b, 40);
  for (std::size_t i = 44; i + 1 < b.size(); i += 2) w.samples.push_back(static_cast<int16_t>(b[i] | b[i + 1] << 8));
  return w;
}

// A program's run on a clock the test owns, its sound written to a WAV file.
// `background`: the sink on a thread of its own, as the programs have it.
struct ProgramRun {
  int64_t now;
  Speaker speaker;
  ProgramRun(const fs::path& file, AudioStart start, int64_t start_ns = 0, bool background = false)
      : now(start_ns),
        speaker([this] { return now; }, [this](int64_t ns) { now += ns; }, sink(file, start, background)) {}
  static std::unique_ptr<AudioSink> sink(const fs::path& file, AudioStart start, bool background) {
    auto wav = make_wav_sink(file.string(), start);
    return background ? make_background_sink(std::move(wav)) : std::move(wav);
  }
  void work_until(int64_t ns) { now = ns; }
};

// Rising zero crossings, interpolated between samples: the mean period gives the frequency.
double measured_frequency(const std::vector<int16_t>& s, std::size_t from, std::size_t to) {
  double first = -1, last = -1;
  int crossings = 0;
  for (std::size_t i = from + 1; i < to; ++i) {
    if (s[i - 1] < 0 && s[i] >= 0) {
      double at = static_cast<double>(i - 1) + static_cast<double>(-s[i - 1]) / (s[i] - s[i - 1]);
      if (first < 0) first = at;
      last = at;
      ++crossings;
    }
  }
  return crossings < 2 ? 0 : (crossings - 1) * kSampleRate / (last - first);
}

TEST(SoundWav, OneSecondOf440HertzMeasures440HertzWithoutClipping) {
  fs::path file = temp_wav("a440");
  {
    ProgramRun run(file, AudioStart::Fresh);
    run.speaker.sound(440, kClockTicksPerSecond);
    run.speaker.drain();
    run.speaker.close();
  }
  Wav w = read_wav(file);
  ASSERT_EQ(w.samples.size(), 48000u);
  EXPECT_EQ(w.rate, 48000u);
  EXPECT_EQ(w.data_size, 96000u);
  EXPECT_EQ(w.riff_size, 96036u);
  double f = measured_frequency(w.samples, 2400, 45600);
  EXPECT_NEAR(f, 1193182.0 / 2712, 0.05);  // the timer's divisor for 440 Hz
  double peak = 0, square_sum = 0;
  for (int16_t v : w.samples) {
    peak = std::max(peak, std::abs(static_cast<double>(v)));
    square_sum += static_cast<double>(v) * v;
  }
  double rms = std::sqrt(square_sum / static_cast<double>(w.samples.size()));
  EXPECT_LT(peak, 0.6 * 32767);
  EXPECT_GT(rms, 0.2 * 32767);
  fs::remove(file);
}

// A small program's sound: tones, a tune, rests and silence in between.
void little_program(ProgramRun& run) {
  run.speaker.play("O4L50eaP50ae");
  run.speaker.sound(40, 0.05);
  run.speaker.sound(2500, 0.8);
  run.work_until(run.now + 80 * kMs);
  run.speaker.play("L35O4ceg>c");
  run.speaker.sound(38, 5);
  run.speaker.drain();
  run.work_until(run.now + 300 * kMs);
  run.speaker.close();
}

TEST(SoundWav, TheSameRunWritesTheSameBytes) {
  fs::path a = temp_wav("same_a"), b = temp_wav("same_b");
  {
    ProgramRun run(a, AudioStart::Fresh);
    little_program(run);
  }
  {
    ProgramRun run(b, AudioStart::Fresh);
    little_program(run);
  }
  std::vector<uint8_t> first = bytes_of(a);
  EXPECT_GT(first.size(), 44u + 2 * 48000 / 2);
  EXPECT_EQ(first, bytes_of(b));
  fs::remove(a);
  fs::remove(b);
}

TEST(SoundWav, SamplesLieWhereTheVirtualClockPutsThem) {
  fs::path file = temp_wav("placed");
  {
    ProgramRun run(file, AudioStart::Fresh, 7'000 * kMs);  // the origin is the clock at the start
    run.speaker.play("P8");                                // 250 ms of silence
    run.speaker.sound(1000, 1.82);                         // 100 ms: samples 12000 to 16800
    run.work_until(8'000 * kMs);
    run.speaker.close();
  }
  Wav w = read_wav(file);
  ASSERT_EQ(w.samples.size(), 48000u);
  for (std::size_t i = 0; i <= 12000; ++i) ASSERT_EQ(w.samples[i], 0) << i;
  EXPECT_NE(w.samples[12002], 0);
  EXPECT_NEAR(measured_frequency(w.samples, 12000, 16800), 1193182.0 / 1193, 0.5);
  // The speaker cone settles within a tenth of a second after the tone.
  for (std::size_t i = 16800 + 4800; i < w.samples.size(); ++i) ASSERT_EQ(w.samples[i], 0) << i;
  fs::remove(file);
}

// A long silence at the end of a run, and one a program started next continues after: the
// file holds every sample of it as zeros, and is as long as its samples.
TEST(SoundWav, LongSilencesAreWholeInTheFile) {
  fs::path file = temp_wav("silence");
  {
    ProgramRun run(file, AudioStart::Fresh);
    run.speaker.sound(1000, 1.82);  // 100 ms
    run.work_until(20'000 * kMs);
    run.speaker.close();
  }
  {
    ProgramRun run(file, AudioStart::Continue, 20'000 * kMs);
    run.speaker.sound(500, 1.82);
    run.work_until(21'000 * kMs);
    run.speaker.close();
  }
  const Wav w = read_wav(file);
  ASSERT_EQ(w.samples.size(), 21u * 48000u);
  EXPECT_EQ(w.data_size, w.samples.size() * 2);
  for (std::size_t i = 4800 + 4800; i < 20u * 48000u; ++i) ASSERT_EQ(w.samples[i], 0) << i;
  EXPECT_NEAR(measured_frequency(w.samples, 20u * 48000u, 20u * 48000u + 4800u), 1193182.0 / 2386, 0.5);
  fs::remove(file);
}

// A parent that runs a child from 1 s to 2 s, then goes on; the child writes the same file.
void run_parent_and_child(const fs::path& file, bool background) {
  ProgramRun parent(file, AudioStart::Fresh, 0, background);
  parent.speaker.sound(440, 9.1);
  parent.work_until(1'000 * kMs);
  parent.speaker.suspend();
  {
    ProgramRun child(file, AudioStart::Continue, 1'000 * kMs, background);
    child.speaker.sound(880, 9.1);
    child.work_until(2'000 * kMs);
    child.speaker.close();
  }
  parent.work_until(2'000 * kMs);
  parent.speaker.resume();
  parent.speaker.sound(660, 9.1);
  parent.work_until(3'000 * kMs);
  parent.speaker.close();
}

// Both ways, the file is the one a single run writes: a suspended sink has written all it was
// given before the child opens the file, also when it works on a thread of its own.
TEST(SoundWav, AProgramStartedByAnotherContinuesTheFile) {
  fs::path whole = temp_wav("whole");
  {  // everything in one run
    ProgramRun run(whole, AudioStart::Fresh);
    run.speaker.sound(440, 9.1);
    run.work_until(1'000 * kMs);
    run.speaker.sound(880, 9.1);
    run.work_until(2'000 * kMs);
    run.speaker.sound(660, 9.1);
    run.work_until(3'000 * kMs);
    run.speaker.close();
  }
  for (bool background : {false, true}) {
    SCOPED_TRACE(background ? "on its own thread" : "in the program's thread");
    fs::path parts = temp_wav("parts");
    run_parent_and_child(parts, background);
    Wav w = read_wav(parts);
    EXPECT_EQ(w.samples.size(), 144000u);
    EXPECT_EQ(w.data_size, 288000u);
    EXPECT_EQ(bytes_of(parts), bytes_of(whole));
    fs::remove(parts);
  }
  fs::remove(whole);
}

TEST(SoundWav, ContinuingAMissingOrForeignFileStartsANewOne) {
  struct Case {
    std::string name;
    std::function<void(const fs::path&)> prepare;
  };
  const std::vector<Case> cases = {
      {"missing", [](const fs::path&) {}},
      {"not a wave file",
       [](const fs::path& p) { std::ofstream(p) << "just some text, long enough to hold a header....."; }},
      {"shorter than a header", [](const fs::path& p) { std::ofstream(p) << "RIFF"; }},
      {"longer than the new one", [](const fs::path& p) { std::ofstream(p) << std::string(200'000, 'x'); }},
  };
  for (const Case& c : cases) {
    fs::path file = temp_wav("foreign");
    c.prepare(file);
    {
      ProgramRun run(file, AudioStart::Continue, 500 * kMs);
      run.speaker.sound(440, 1.82);
      run.work_until(1'000 * kMs);
      run.speaker.close();
    }
    Wav w = read_wav(file);
    EXPECT_EQ(w.samples.size(), 24000u) << c.name;
    EXPECT_EQ(w.data_size, 48000u) << c.name;
    fs::remove(file);
  }
}

TEST(SoundWav, TheHeaderFollowsTheDataWhileTheFileIsOpen) {
  fs::path file = temp_wav("open");
  ProgramRun run(file, AudioStart::Fresh);
  run.speaker.play("O2L2A");  // one second, flushed when it has finished
  std::vector<uint8_t> b = bytes_of(file);
  ASSERT_EQ(b.size(), 44u + 96000u);
  EXPECT_EQ(u32(b, 40), 96000u);
  run.speaker.close();
  fs::remove(file);
}

}  // namespace
}  // namespace vpc
