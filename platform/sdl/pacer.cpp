/*
 * Maps virtual to wall time through one stored offset, which grows when excess lag is dropped.
 */
#include "platform/sdl/pacer.h"

namespace vpc {

int64_t Pacer::wall_due(int64_t virtual_ns, int64_t wall_ns) {
  if (!anchored_) {
    offset_ = wall_ns - virtual_ns;
    anchored_ = true;
  }
  int64_t due = virtual_ns + offset_;
  if (wall_ns - due > kMaxCatchUpNs) {
    // With offset 0, virtual 100 ms and wall 150 ms, the lag is 50: the offset grows by 30 and due
    // becomes 130.
    offset_ += wall_ns - due - kMaxCatchUpNs;
    due = wall_ns - kMaxCatchUpNs;
  }
  return due;
}

int64_t Pacer::sleep_needed(int64_t virtual_ns, int64_t wall_ns) {
  int64_t lead = wall_due(virtual_ns, wall_ns) - wall_ns;
  return lead > kSleepAboveNs ? lead : 0;
}

}  // namespace vpc
