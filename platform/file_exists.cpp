// The programs' test for a file, a search of the current directory, and their removal of one.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_cache.h"
#include "platform/filesystem.h"
#include "platform/host_errors.h"
#include "platform/machine.h"
#include "platform/pc.h"

namespace vpc {

bool file_exists(std::string_view name) {
  Machine::current().charge(Cost::FileOpen);
  return find_file(name).has_value();
}

void remove_file(std::string_view name) {
  Machine::current().charge(Cost::FileOpen);
  const auto path = find_file(name);
  if (!path) return;
  forget_cached_files();
  if (::unlink(path->c_str()) != 0 && errno != ENOENT) on_file(name, [] { fail_from_errno(errno); });  // "Permission denied" and the like
  sync_current_directory();
}

}  // namespace vpc
