/*
 * Places notes and tones one after another on a clock that is read through now_ns_ and moved on
 * through advance_ns_. busy_until_ holds the end of what is queued; new sounds start no earlier
 * than that and push it on. schedule hands a sound to the sink and records it in timeline_, while
 * wait_for_queue runs the clock to busy_until_ and flushes the sink.
 */
#include "platform/sound/speaker.h"

#include <algorithm>
#include <cmath>

#include "platform/machine/error.h"

namespace vpc {

Speaker::Speaker(std::function<int64_t()> now_ns, std::function<void(int64_t)> advance_ns,
                 std::unique_ptr<AudioSink> sink)
    : now_ns_(std::move(now_ns)), advance_ns_(std::move(advance_ns)), sink_(std::move(sink)) {
  if (!sink_) sink_ = make_silent_sink();
  busy_until_ = now_ns_();
  sink_->flush_until(busy_until_);  // fixes the sink's origin at the machine's start
}

// The clock may be gone when the speaker goes: the sink finishes at the last time it was told.
Speaker::~Speaker() = default;

void Speaker::play(std::string_view mml) {
  // Parsed before the sink is touched, so that a bad tune leaves the queue as it was.
  std::vector<MmlEvent> events = parse_mml(mml, state_);
  int64_t now = now_ns_();
  sink_->flush_until(now);
  int64_t t = std::max(now, busy_until_);
  for (const MmlEvent& e : events) {
    if (e.frequency_hz > 0 && e.sound_ns > 0) schedule(t, e.sound_ns, e.frequency_hz);
    t += e.sound_ns + e.silence_ns;
  }
  // Set before the wait, which runs the clock to this time; the silence after the last note counts
  // too.
  busy_until_ = t;
  if (!state_.background) wait_for_queue();
}

void Speaker::sound(double frequency_hz, double duration_ticks) {
  // Written as negations so that a NaN fails too.
  if (!(frequency_hz >= 37.0 && frequency_hz <= 32767.0)) fail(msg::kIllegalFunctionCall);
  if (!(duration_ticks >= 0.0 && duration_ticks <= 65535.0)) fail(msg::kIllegalFunctionCall);
  if (duration_ticks == 0.0) {
    int64_t now = now_ns_();
    sink_->stop_at(now);
    busy_until_ = std::min(busy_until_, now);
    while (!timeline_.empty() && timeline_.back().start_ns >= now) timeline_.pop_back();
    if (!timeline_.empty()) {
      SoundSpan& last = timeline_.back();
      // A sound still going is cut at now: one of 500 ns started at 100 keeps 200 when now is 300.
      last.duration_ns = std::min(last.duration_ns, now - last.start_ns);
    }
    return;
  }
  wait_for_queue();
  int64_t start = now_ns_();
  int64_t duration = std::llround(duration_ticks * 1e9 / kClockTicksPerSecond);
  schedule(start, duration, frequency_hz);
  busy_until_ = start + duration;
}

void Speaker::drain() { wait_for_queue(); }

void Speaker::suspend() { sink_->suspend(now_ns_()); }
void Speaker::resume() { sink_->resume(now_ns_()); }
void Speaker::close() { sink_->close(now_ns_()); }

void Speaker::wait_for_queue() {
  int64_t now = now_ns_();
  if (busy_until_ > now) advance_ns_(busy_until_ - now);
  // The clock is read again because advance_ns_ has moved it on.
  sink_->flush_until(now_ns_());
}

void Speaker::schedule(int64_t start_ns, int64_t duration_ns, double frequency_hz) {
  if (duration_ns <= 0) return;
  sink_->tone(start_ns, duration_ns, frequency_hz);
  timeline_.push_back(SoundSpan{start_ns, duration_ns, frequency_hz});
  if (timeline_.size() > kTimelineLimit) timeline_.pop_front();
}

}  // namespace vpc
