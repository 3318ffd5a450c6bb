// The programs' test for a file, a search of the current directory.
#include "platform/files/filesystem.h"
#include "platform/machine/machine.h"
#include "platform/pc.h"

namespace vpc {

bool file_exists(std::string_view name) {
  Machine::current().charge(Cost::FileOpen);
  return find_file(name).has_value();
}

}  // namespace vpc
