/*
 * Drives a Speaker with a fake clock and a sink that writes down its calls. The speaker reads the
 * time and waits through two callbacks, so a wait just adds to a number and the tests can tell
 * exactly how long a call blocked. Sounds queue one behind the other: sound() waits for what came
 * before and returns as its tone starts, while play() in the foreground also waits for its own
 * end. The tests compare the clock after the calls, the sink's log and the speaker's own timeline.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/machine/error.h"
#include "platform/sound/speaker.h"

namespace vpc {
namespace {

constexpr int64_t kMs = 1'000'000;

// What the speaker told its sink, as text lines.
struct SinkLog {
  std::vector<std::string> calls;
};

class RecordingSink final : public AudioSink {
 public:
  // The speaker owns the sink, so the log lives outside it and is only referred to here; it must
  // outlive the speaker.
  explicit RecordingSink(SinkLog& log) : log_(log) {}
  // Times are cut to whole milliseconds and the frequency is rounded: a quarter note of B in
  // octave 2 sounds 437.5 ms at 493.88 Hz and is logged as 437 and 494.
  void tone(int64_t start_ns, int64_t duration_ns, double frequency_hz) override {
    log_.calls.push_back("tone " + std::to_string(start_ns / kMs) + " " + std::to_string(duration_ns / kMs) + " " +
                         std::to_string(std::lround(frequency_hz)));
  }
  void stop_at(int64_t ns) override { log_.calls.push_back("stop " + std::to_string(ns / kMs)); }
  // Left out of the log, so the expected lists need not say when the speaker flushes.
  void flush_until(int64_t) override {}
  void suspend(int64_t ns) override { log_.calls.push_back("suspend " + std::to_string(ns / kMs)); }
  void resume(int64_t ns) override { log_.calls.push_back("resume " + std::to_string(ns / kMs)); }
  void close(int64_t ns) override { log_.calls.push_back("close " + std::to_string(ns / kMs)); }

 private:
  SinkLog& log_;
};

// A speaker on a clock that the test owns: `now` moves only by the speaker's waits or by hand.
struct Rig {
  int64_t now = 0;
  // Declared before the speaker, whose sink refers to it; members are destroyed in reverse order,
  // so the log goes after the speaker.
  SinkLog log;
  // Both callbacks hold the address of this Rig, so it must stay where it was built.
  Speaker speaker{[this] { return now; }, [this](int64_t ns) { now += ns; }, std::make_unique<RecordingSink>(log)};
};

// One step of a program: a tone, a tune, or other work that lets time pass.
struct Step {
  enum Kind { Tone, Tune, Work } kind;
  double frequency = 0;
  double ticks = 0;
  std::string tune;
  int64_t work_ms = 0;
  // Whole milliseconds, cut: after P10 and P60P60 the clock is at 266.67 ms, given as 266.
  int64_t clock_after_ms = 0;  // when the program goes on
};
Step tone(double f, double ticks, int64_t after) { return {Step::Tone, f, ticks, "", 0, after}; }
Step tune(std::string t, int64_t after) { return {Step::Tune, 0, 0, std::move(t), 0, after}; }
Step work(int64_t ms, int64_t after) { return {Step::Work, 0, 0, "", ms, after}; }

TEST(SoundSpeaker, SoundsQueueOnTheClockByTheForegroundRule) {
  struct Case {
    std::string name;
    std::vector<Step> steps;
    std::vector<std::string> sink;  // tone START_MS DURATION_MS HZ
  };
  // There are 18.2 ticks in a second, so 1.82 ticks are 100 ms. In the first case the tones end at
  // 100 and 150; the second call returns at 100, when its tone starts, and the tune, 250 ms from
  // 150 on, returns at 400. Its note sounds 218 ms, seven eighths of its time.
  const std::vector<Case> cases = {
      {"tone returns at once, the next tone waits for it, a tune waits for both",
       {tone(1000, 1.82, 0), tone(2000, 0.91, 100), tune("O2L8A", 400)},
       {"tone 0 100 1000", "tone 100 50 2000", "tone 150 218 440"}},
      {"a tune returns when its last note and that note's silence are over",
       {tune("O2L4AB", 1000), tone(3000, 0.2, 1000)},
       {"tone 0 437 440", "tone 500 437 494", "tone 1000 10 3000"}},
      {"program work while a tone plays shortens the wait",
       {tone(440, 18.2, 0), work(300, 300), tone(880, 1.82, 1000)},
       {"tone 0 1000 440", "tone 1000 100 880"}},
      {"a tone after the queue has ended starts at once",
       {tone(440, 1.82, 0), work(500, 500), tone(880, 1.82, 500)},
       {"tone 0 100 440", "tone 500 100 880"}},
      {"rests take their time and sound nothing",
       {tune("P10", 200), tune("P60P60", 266), tone(100, 0.05, 266)},
       {"tone 266 2 100"}},
      {"a tune in the background returns at once; what follows waits for it",
       {tune("MBO2A", 0), tone(700, 1.82, 500), tune("MF P4", 1100)},
       {"tone 0 437 440", "tone 500 100 700"}},
      {"the step tick and the toilet tone",
       {tone(40, 0.05, 0), tone(38, 5, 2), tune("P8", 527)},
       {"tone 0 2 40", "tone 2 274 38"}},
  };
  for (const Case& c : cases) {
    Rig rig;
    for (const Step& s : c.steps) {
      switch (s.kind) {
        case Step::Tone: rig.speaker.sound(s.frequency, s.ticks); break;
        case Step::Tune: rig.speaker.play(s.tune); break;
        case Step::Work: rig.now += s.work_ms * kMs; break;
      }
      // Checked after every step, since the sink's log alone would not show a call that returned
      // too early or too late.
      EXPECT_EQ(rig.now / kMs, s.clock_after_ms) << c.name;
    }
    EXPECT_EQ(rig.log.calls, c.sink) << c.name;
  }
}

TEST(SoundSpeaker, TimelineKeepsExactTimesAndTheTuneStateCarries) {
  Rig rig;
  rig.speaker.play("O1L30a");
  rig.speaker.play("a");  // octave 1 and length 30 still hold
  rig.speaker.sound(500, 0.05);
  const int64_t l30 = 66'666'667;
  // Starts are sums of rounded lengths, so the third is 2 * 66'666'667 = 133'333'334, not 4 s / 30
  // rounded once. The last duration is 0.05 / 18.2 s.
  const std::deque<SoundSpan> want = {{0, l30 * 7 / 8, 220.0}, {l30, l30 * 7 / 8, 220.0}, {2 * l30, 2'747'253, 500.0}};
  ASSERT_EQ(rig.speaker.timeline().size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(rig.speaker.timeline()[i].start_ns, want[i].start_ns) << i;
    EXPECT_EQ(rig.speaker.timeline()[i].duration_ns, want[i].duration_ns) << i;
    EXPECT_NEAR(rig.speaker.timeline()[i].frequency_hz, want[i].frequency_hz, 1e-9) << i;
  }
  EXPECT_EQ(rig.speaker.mml_state().octave, 1);
  EXPECT_EQ(rig.speaker.busy_until_ns(), 2 * l30 + 2'747'253);
}

TEST(SoundSpeaker, ZeroTicksSilencesTheSpeakerAtOnce) {
  Rig rig;
  rig.speaker.sound(440, 18.2);  // one second
  rig.now += 100 * kMs;
  rig.speaker.sound(1000, 0);
  EXPECT_EQ(rig.now, 100 * kMs);
  // The sounding span is shortened from 1000 to 100 ms and the call adds none of its own, so
  // back() is still the 440 Hz tone. The sink had been given the full second and is told to stop.
  EXPECT_EQ(rig.speaker.timeline().back().duration_ns, 100 * kMs);
  rig.speaker.sound(880, 1.82);  // nothing left to wait for
  EXPECT_EQ(rig.now, 100 * kMs);
  EXPECT_EQ(rig.log.calls, (std::vector<std::string>{"tone 0 1000 440", "stop 100", "tone 100 100 880"}));
}

TEST(SoundSpeaker, OutOfRangeIsAnIllegalFunctionCallAndPlaysNothing) {
  struct Case {
    std::function<void(Speaker&)> call;
    std::string name;
  };
  // Values are judged before any rounding: 36.9 fails although it would round to 37. The last tune
  // has a good note before its error, and that note must not sound either.
  const std::vector<Case> bad = {
      {[](Speaker& s) { s.sound(36.9, 1); }, "36.9 Hz"},
      {[](Speaker& s) { s.sound(32767.5, 1); }, "32767.5 Hz"},
      {[](Speaker& s) { s.sound(-440, 1); }, "negative frequency"},
      {[](Speaker& s) { s.sound(std::nan(""), 1); }, "NaN frequency"},
      {[](Speaker& s) { s.sound(440, -0.1); }, "negative ticks"},
      {[](Speaker& s) { s.sound(440, 65535.5); }, "65535.5 ticks"},
      {[](Speaker& s) { s.play("O2A X"); }, "bad tune"},
  };
  for (const Case& c : bad) {
    Rig rig;
    // Leaves 100 ms to wait for. A call that waited before checking its arguments would move the
    // clock, which must still be at 0 below.
    rig.speaker.sound(1000, 1.82);
    try {
      c.call(rig.speaker);
      ADD_FAILURE() << "accepted " << c.name;
    } catch (const RuntimeError& e) { EXPECT_STREQ(e.what(), "Illegal function call") << c.name; }
    EXPECT_EQ(rig.now, 0) << c.name;
    EXPECT_EQ(rig.log.calls.size(), 1u) << c.name;
  }
  Rig edges;
  // The lowest and highest frequency, and the most ticks, are themselves allowed.
  edges.speaker.sound(37, 0.1);
  edges.speaker.sound(32767, 65535);
  EXPECT_EQ(edges.log.calls.size(), 2u);
}

TEST(SoundSpeaker, SuspendResumeAndCloseReachTheSinkAtTheClock) {
  Rig rig;
  rig.speaker.sound(440, 1.82);
  rig.speaker.suspend();
  rig.now = 5000 * kMs;  // another program ran meanwhile
  rig.speaker.resume();
  // The old tone ended at 100, so the rest starts at 5000, the time of the resume. It sends no
  // tone to the sink, but it takes 500 ms, which is why the close comes at 5500.
  rig.speaker.play("P4");
  rig.speaker.close();
  EXPECT_EQ(rig.log.calls, (std::vector<std::string>{"tone 0 100 440", "suspend 0", "resume 5000", "close 5500"}));
}

}  // namespace
}  // namespace vpc
