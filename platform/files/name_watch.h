// The kernel's notes of the changes to a directory's names (inotify): whether a name was made,
// removed or renamed since the last look, whatever the file system's clock shows.
#pragma once
#include <sys/types.h>

namespace vpc {

class NameWatch {
 public:
  NameWatch() = default;
  ~NameWatch();
  NameWatch(const NameWatch&) = delete;
  NameWatch& operator=(const NameWatch&) = delete;

  // Watches the current directory, the one of that device and inode, from now on, and drops
  // what came before. False when the system offers no watch.
  bool start(dev_t device, ino_t inode);
  // Whether the directory of that device and inode is watched and its names stayed as they
  // were since start() or the last call; false once they changed, until start() again.
  bool quiet(dev_t device, ino_t inode);

  static void enable_for_testing(bool enabled);

 private:
  bool drain();  // true when nothing came
  void stop();

  int fd_ = -1;
  int watch_ = -1;
  dev_t device_ = 0;
  ino_t inode_ = 0;
  bool changed_ = false;
};

}  // namespace vpc
