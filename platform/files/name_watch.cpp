#include "platform/files/name_watch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>

namespace vpc {
namespace {

bool& enabled() {
  static bool on = true;
  return on;
}

// What changes a directory's names; a change of its files' contents does not.
constexpr uint32_t kNameEvents =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

}  // namespace

NameWatch::~NameWatch() { stop(); }

void NameWatch::stop() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  watch_ = -1;
}

bool NameWatch::start(dev_t device, ino_t inode) {
  if (!enabled()) {
    stop();
    return false;
  }
  if (fd_ >= 0) drain();  // what came before is dropped
  if (fd_ < 0) fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  // Watched afresh even when it seems the same: a directory made after another was removed can
  // have the removed one's inode number.
  const int watch = fd_ < 0 ? -1 : ::inotify_add_watch(fd_, ".", kNameEvents);
  if (watch < 0) {
    stop();
    return false;
  }
  if (watch_ >= 0 && watch_ != watch) ::inotify_rm_watch(fd_, watch_);
  watch_ = watch;
  device_ = device;
  inode_ = inode;
  changed_ = false;
  return true;
}

bool NameWatch::quiet(dev_t device, ino_t inode) {
  if (fd_ < 0 || device != device_ || inode != inode_) return false;
  if (!drain()) changed_ = true;
  return !changed_;
}

bool NameWatch::drain() {
  // Every event, a lost one (the queue full) too, comes as at least one record.
  alignas(inotify_event) char buffer[4096];
  bool nothing = true;
  for (;;) {
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n > 0) {
      nothing = false;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) return nothing;
    // The watch itself failed: nothing can be trusted to it again.
    stop();
    return false;
  }
}

void NameWatch::enable_for_testing(bool on) { enabled() = on; }

}  // namespace vpc
