// Keeps the wall clock in step behind the virtual clock: the program may run ahead of real time
// only by sleeping it off, and when it falls behind it catches up by at most kMaxCatchUpNs.
#pragma once
#include <cstdint>

namespace vpc {

class Pacer {
 public:
  static constexpr int64_t kSleepAboveNs = 1'000'000;   // ahead by less than this: no sleep
  static constexpr int64_t kMaxCatchUpNs = 20'000'000;  // lag beyond this is dropped

  // The wall time (same clock as wall_ns) at which the virtual time is due. Ties the two clocks
  // together at the first call and after reanchor(); drops lag beyond kMaxCatchUpNs.
  int64_t wall_due(int64_t virtual_ns, int64_t wall_ns);
  // How long to sleep now: the virtual time's lead over the wall clock, or 0 when it is not
  // ahead by more than kSleepAboveNs.
  int64_t sleep_needed(int64_t virtual_ns, int64_t wall_ns);
  // Forgets the tie (after the window was suspended while another program ran).
  void reanchor() { anchored_ = false; }

 private:
  bool anchored_ = false;
  int64_t offset_ = 0;  // wall time minus virtual time when they are in step
};

}  // namespace vpc
