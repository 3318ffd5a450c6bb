// The machine's keyboard: a buffer of 15 keys and the typematic repeat of a held key, both on the
// virtual clock. A key is one CP437 character, or "\0" followed by a scan code.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/machine/backend.h"

namespace vpc {

class Keyboard : public KeyReceiver {
 public:
  static constexpr std::size_t kCapacity = 15;
  static constexpr int64_t kRepeatDelayNs = 500'000'000;
  static constexpr int64_t kRepeatsPerSecond = 30;
  static constexpr int64_t kNever = INT64_MAX;

  explicit Keyboard(std::function<int64_t()> now_ns);

  // A press puts the key into the buffer and makes it the repeating key until its release.
  void key_down(const std::string& key, int host_id) override;
  void key_up(int host_id) override;
  // Goes on holding a key that was pressed at `down_ns` (by an earlier program): only the
  // repeats after now are still to come.
  void resume_hold(const std::string& key, int host_id, int64_t down_ns);

  // Puts one key into the buffer; a full buffer drops it (false).
  bool type(const std::string& key);
  // Puts the repeats of the held key that are due by `now_ns` into the buffer.
  void advance_to(int64_t now_ns);
  int64_t next_repeat_ns() const;

  bool has_key();
  std::string read();  // the oldest key, or "" when the buffer is empty
  std::vector<std::string> pending() const;
  bool keys_waiting() const override { return !buffer_.empty(); }
  void clear();  // drops the buffer and any held key

 private:
  struct Held {
    std::string key;
    int host_id = 0;
    int64_t down_ns = 0;
    int64_t repeats_done = 0;
  };
  int64_t repeat_time(const Held& held, int64_t n) const;  // time of the n-th repeat, n from 0

  std::function<int64_t()> now_ns_;
  std::deque<std::string> buffer_;
  std::optional<Held> held_;
};

}  // namespace vpc
