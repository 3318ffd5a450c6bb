#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sound/background_sink.h"

namespace vpc {
namespace {

// Every call the inner sink gets, as a line; written on the sink's thread, read after close.
class CallLog final : public AudioSink {
 public:
  explicit CallLog(std::vector<std::string>& calls) : calls_(calls) {}
  void tone(int64_t start_ns, int64_t duration_ns, double) override {
    add("tone " + std::to_string(start_ns) + " " + std::to_string(duration_ns));
  }
  void stop_at(int64_t ns) override { add("stop " + std::to_string(ns)); }
  void flush_until(int64_t ns) override { add("flush " + std::to_string(ns)); }
  void suspend(int64_t ns) override { add("suspend " + std::to_string(ns)); }
  void resume(int64_t ns) override { add("resume " + std::to_string(ns)); }
  void close(int64_t ns) override { add("close " + std::to_string(ns)); }

 private:
  void add(std::string call) { calls_.push_back(std::move(call)); }
  std::vector<std::string>& calls_;
};

// The calls reach the inner sink in order; a flush only repeats the one just before it when no
// other call came between them, and only then is it left out.
TEST(SoundBackgroundSink, CallsArriveInOrderWithoutFlushesThatRepeatTheLastOne) {
  std::vector<std::string> calls;
  auto sink = make_background_sink(std::make_unique<CallLog>(calls));
  sink->flush_until(5);
  sink->flush_until(5);
  sink->tone(5, 2, 440);
  sink->flush_until(5);
  sink->stop_at(7);
  sink->flush_until(7);
  sink->flush_until(8);
  sink->flush_until(8);
  sink->suspend(9);
  sink->flush_until(9);
  sink->resume(9);
  sink->flush_until(9);
  for (int64_t ns = 10; ns < 300; ++ns) sink->flush_until(ns);  // more than a batch
  sink->close(300);
  std::vector<std::string> expected = {"flush 5", "tone 5 2",  "flush 5", "stop 7",   "flush 7",
                                       "flush 8", "suspend 9", "flush 9", "resume 9", "flush 9"};
  for (int64_t ns = 10; ns < 300; ++ns) expected.push_back("flush " + std::to_string(ns));
  expected.push_back("close 300");
  EXPECT_EQ(calls, expected);
}

}  // namespace
}  // namespace vpc
