// The PC speaker with its timing rules. Sounds are queued one after another on the virtual
// clock: a foreground tune waits for the sounds before it and returns when it has finished;
// a tone waits for the sounds before it, then starts and plays on while the program goes on,
// so the next tone or tune waits for it. The tune player's state carries from tune to tune.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/sound/audio_sink.h"
#include "platform/sound/mml.h"

namespace vpc {

inline constexpr double kClockTicksPerSecond = 18.2;

// One stretch of sound that was played (rests are the gaps between them).
struct SoundSpan {
  int64_t start_ns = 0;
  int64_t duration_ns = 0;
  double frequency_hz = 0;

  bool operator==(const SoundSpan&) const = default;
};

class Speaker {
 public:
  Speaker(std::function<int64_t()> now_ns, std::function<void(int64_t)> advance_ns, std::unique_ptr<AudioSink> sink);
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  // A tune of the music macro language ("Illegal function call" for a bad one, nothing played).
  void play(std::string_view mml);
  // A tone of 37 to 32767 Hz for 0 to 65535 clock ticks; 0 ticks silences the speaker at once.
  // Out of range: "Illegal function call".
  void sound(double frequency_hz, double duration_ticks);

  // Lets the clock run until every queued sound has finished.
  void drain();
  // Around another program that takes the sound (run and wait), and at the end of the program.
  void suspend();
  void resume();
  void close();

  const MmlState& mml_state() const { return state_; }
  // Goes on with the tune player's state of an earlier speaker of the same program.
  void set_mml_state(const MmlState& state) { state_ = state; }
  // When the last queued sound ends (virtual ns); at or before now when the speaker is quiet.
  int64_t busy_until_ns() const { return busy_until_; }
  // The latest sounds played, oldest first (the last kTimelineLimit of them).
  const std::deque<SoundSpan>& timeline() const { return timeline_; }
  static constexpr std::size_t kTimelineLimit = 4096;

 private:
  void wait_for_queue();
  void schedule(int64_t start_ns, int64_t duration_ns, double frequency_hz);

  std::function<int64_t()> now_ns_;
  std::function<void(int64_t)> advance_ns_;
  std::unique_ptr<AudioSink> sink_;
  MmlState state_;
  int64_t busy_until_ = 0;
  std::deque<SoundSpan> timeline_;
};

}  // namespace vpc
