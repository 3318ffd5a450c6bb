#include "platform/sound/background_sink.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace vpc {
namespace {

class BackgroundSink final : public AudioSink {
 public:
  explicit BackgroundSink(std::unique_ptr<AudioSink> inner) : inner_(std::move(inner)), worker_([this] { work(); }) {}
  ~BackgroundSink() override {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
  }

  void tone(int64_t start_ns, int64_t duration_ns, double frequency_hz) override {
    post({Kind::Tone, start_ns, duration_ns, frequency_hz});
  }
  void stop_at(int64_t ns) override { post({Kind::StopAt, ns}); }
  void flush_until(int64_t ns) override {
    // A flush to where the call before it flushed does nothing more: it is not handed over.
    if (!queued_since_flush_ && ns == flushed_ns_) return;
    post({Kind::FlushUntil, ns});
    queued_since_flush_ = false;
    flushed_ns_ = ns;
  }
  void suspend(int64_t ns) override {
    post({Kind::Suspend, ns});
    wait_until_done();
  }
  void resume(int64_t ns) override { post({Kind::Resume, ns}); }
  void close(int64_t ns) override {
    post({Kind::Close, ns});
    wait_until_done();
  }

 private:
  enum class Kind { Tone, StopAt, FlushUntil, Suspend, Resume, Close };
  struct Call {
    Kind kind;
    int64_t ns;
    int64_t duration_ns = 0;
    double frequency_hz = 0;
  };
  // Calls wait in a batch until there are this many: a wake-up per call would cost the program
  // more than the work it hands over.
  static constexpr std::size_t kBatch = 64;

  void post(const Call& call) {
    queued_since_flush_ = true;
    bool wake = false;
    {
      std::lock_guard lock(mutex_);
      queued_.push_back(call);
      wake = idle_ && (queued_.size() >= kBatch || call.kind == Kind::Suspend || call.kind == Kind::Close);
    }
    if (wake) wake_.notify_one();
  }

  void wait_until_done() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return queued_.empty() && idle_; });
  }

  void work() {
    std::vector<Call> calls;
    std::unique_lock lock(mutex_);
    for (;;) {
      idle_ = true;
      done_.notify_all();
      wake_.wait(lock, [this] { return stopping_ || queued_.size() >= kBatch || ends_batch(); });
      if (queued_.empty() && stopping_) return;
      idle_ = false;
      calls.swap(queued_);
      lock.unlock();
      for (const Call& call : calls) apply(call);
      calls.clear();
      lock.lock();
    }
  }

  // A suspend or close waits for its answer: the batch goes at once, however short.
  bool ends_batch() const {
    return !queued_.empty() && (queued_.back().kind == Kind::Suspend || queued_.back().kind == Kind::Close);
  }

  void apply(const Call& call) {
    switch (call.kind) {
      case Kind::Tone: inner_->tone(call.ns, call.duration_ns, call.frequency_hz); break;
      case Kind::StopAt: inner_->stop_at(call.ns); break;
      case Kind::FlushUntil: inner_->flush_until(call.ns); break;
      case Kind::Suspend: inner_->suspend(call.ns); break;
      case Kind::Resume: inner_->resume(call.ns); break;
      case Kind::Close: inner_->close(call.ns); break;
    }
  }

  std::unique_ptr<AudioSink> inner_;
  // The program's thread's own: whether a call was posted since the last flush, and its time.
  bool queued_since_flush_ = true;
  int64_t flushed_ns_ = 0;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::vector<Call> queued_;
  bool idle_ = false;
  bool stopping_ = false;
  std::thread worker_;  // last: it starts once everything above is made
};

}  // namespace

std::unique_ptr<AudioSink> make_background_sink(std::unique_ptr<AudioSink> inner) {
  return std::make_unique<BackgroundSink>(std::move(inner));
}

}  // namespace vpc
