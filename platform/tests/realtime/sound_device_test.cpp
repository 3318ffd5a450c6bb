// The device sink, driven through SDL's file-writing audio driver so that no sound card is needed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "platform/sound/speaker.h"
#include "platform/sound/synth.h"

namespace vpc {
namespace {

namespace fs = std::filesystem;
using WallClock = std::chrono::steady_clock;

fs::path device_file() {
  fs::path p = fs::temp_directory_path() / ("vpc_sound_device_" + std::to_string(::getpid()) + ".raw");
  fs::remove(p);
  return p;
}

void use_driver(const char* driver, const fs::path& file) {
  ::setenv("SDL_AUDIODRIVER", driver, 1);
  ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
}

// A speaker whose virtual clock is paced by the wall clock, as the window paces it, but at half
// its speed: the device's thread, which a loaded machine may wake late, then still finds every
// tone ahead of it and never falls so far behind the clock that the sink skips ahead. (That skip
// is the window's rule for a slow device, not what these tests measure.)
struct PacedRun {
  int64_t now = 0;
  WallClock::time_point start = WallClock::now();
  Speaker speaker;
  PacedRun(bool headless)
      : speaker([this] { return now; }, [this](int64_t ns) { advance(ns); }, make_audio_sink("sdl", headless)) {}
  void advance(int64_t ns) {
    now += ns;
    auto wall = std::chrono::duration_cast<std::chrono::nanoseconds>(WallClock::now() - start).count();
    if (2 * now > wall) std::this_thread::sleep_for(std::chrono::nanoseconds(2 * now - wall));
  }
};

TEST(SoundDevice, HeadlessOpensNoDeviceAndAMissingDeviceIsSilence) {
  fs::path file = device_file();
  use_driver("disk", file);
  {
    PacedRun run(true);
    run.speaker.play("O2L16A");
    run.speaker.close();
  }
  EXPECT_FALSE(fs::exists(file));
  use_driver("no_such_driver", file);
  {
    PacedRun run(false);
    run.speaker.sound(440, 1.82);
    run.speaker.play("O2L16A");
    run.speaker.close();
    EXPECT_EQ(run.now, 225'000'000);  // the clock still takes the sounds' time
  }
  ::unsetenv("SDL_AUDIODRIVER");
  ::unsetenv("SDL_DISKAUDIOFILE");
}

TEST(SoundDevice, TheDevicePlaysTheToneOnTheClock) {
  fs::path file = device_file();
  use_driver("disk", file);
  {
    PacedRun run(false);
    run.advance(100'000'000);
    run.speaker.sound(440, 0.3 * kClockTicksPerSecond);
    run.speaker.drain();
    run.advance(100'000'000);
    run.speaker.close();
  }
  ::unsetenv("SDL_AUDIODRIVER");
  ::unsetenv("SDL_DISKAUDIOFILE");
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<int16_t> s(bytes.size() / 2);
  for (std::size_t i = 0; i < s.size(); ++i) {
    s[i] = static_cast<int16_t>(static_cast<uint8_t>(bytes[2 * i]) | static_cast<uint8_t>(bytes[2 * i + 1]) << 8);
  }
  // The tone's 300 ms stand in the stream, and the rising zero crossings within it count 440 Hz.
  std::size_t first = 0, last = 0;
  int crossings = 0;
  for (std::size_t i = 1; i < s.size(); ++i) {
    if (s[i - 1] < 0 && s[i] >= 0) {
      if (crossings == 0) first = i;
      last = i;
      ++crossings;
    }
  }
  ASSERT_GT(crossings, 100);
  double seconds = static_cast<double>(last - first) / kSampleRate;
  EXPECT_NEAR(seconds, 0.3, 0.01);
  EXPECT_NEAR((crossings - 1) / seconds, 440, 3);
  fs::remove(file);
}

}  // namespace
}  // namespace vpc
