/*
 * Keeps typed keys in a queue and makes the repeats of one held key lazily: no timer runs, and
 * advance_to() types whatever has fallen due when the time is asked for. Presses, releases and
 * reads first catch up this way, so keys enter the buffer in the order of the virtual clock.
 */
#include "platform/keyboard/keyboard.h"

#include <utility>

namespace vpc {

Keyboard::Keyboard(std::function<int64_t()> now_ns) : now_ns_(std::move(now_ns)) {}

int64_t Keyboard::repeat_time(const Held& held, int64_t n) const {
  // Counted from the press each time, so that 30 a second never drifts.
  return held.down_ns + kRepeatDelayNs + n * 1'000'000'000 / kRepeatsPerSecond;
}

void Keyboard::key_down(const std::string& key, int host_id) {
  if (held_ && held_->host_id == host_id && held_->key == key) return;  // still the same press
  // Repeats of the key held until now go in before the new key, which then takes over the
  // repeating.
  advance_to(now_ns_());
  type(key);
  held_ = Held{key, host_id, now_ns_(), 0};
}

void Keyboard::key_up(int host_id) {
  // Releasing a key that another press has replaced must not stop the newer one.
  if (!held_ || held_->host_id != host_id) return;
  advance_to(now_ns_());
  held_.reset();
}

// Counts the repeats already due without typing them: a key pressed 600 ms ago has repeats 0 to 3
// behind it, and the next comes at about 633 ms.
void Keyboard::resume_hold(const std::string& key, int host_id, int64_t down_ns) {
  held_ = Held{key, host_id, down_ns, 0};
  const int64_t now = now_ns_();
  while (repeat_time(*held_, held_->repeats_done) <= now) ++held_->repeats_done;
}

bool Keyboard::type(const std::string& key) {
  if (key.empty() || buffer_.size() >= kCapacity) return false;
  buffer_.push_back(key);
  return true;
}

void Keyboard::advance_to(int64_t now_ns) {
  if (!held_) return;
  while (repeat_time(*held_, held_->repeats_done) <= now_ns) {
    type(held_->key);
    // Counted even when the full buffer dropped the key, so lost repeats are not made up later and
    // the loop ends.
    ++held_->repeats_done;
  }
}

int64_t Keyboard::next_repeat_ns() const { return held_ ? repeat_time(*held_, held_->repeats_done) : kNever; }

bool Keyboard::has_key() {
  advance_to(now_ns_());
  return !buffer_.empty();
}

std::string Keyboard::read() {
  if (!has_key()) return {};
  std::string key = std::move(buffer_.front());
  buffer_.pop_front();
  return key;
}

std::vector<std::string> Keyboard::pending() const { return {buffer_.begin(), buffer_.end()}; }

void Keyboard::clear() {
  buffer_.clear();
  held_.reset();
}

}  // namespace vpc
