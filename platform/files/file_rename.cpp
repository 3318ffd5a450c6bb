// The command interpreter's "ren" on files of the current directory, without a shell.
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/files/file_cache.h"
#include "platform/files/filesystem.h"
#include "platform/machine/machine.h"
#include "platform/pc.h"
#include "platform/screen/cp437.h"

namespace vpc {

namespace {

namespace fs = std::filesystem;

// The extension of "*.EXT", or nothing for any other pattern.
std::optional<std::string> wildcard_extension(std::string_view pattern) {
  if (pattern.size() < 3 || pattern.substr(0, 2) != "*.") return std::nullopt;
  const std::string_view extension = pattern.substr(2);
  if (extension.find_first_of("*?./\\") != std::string_view::npos) return std::nullopt;
  return std::string(extension);
}

// Renames one file unless the new name is taken (the command refuses a duplicate name).
void rename_one(const fs::path& from, std::string_view to_cp437) {
  if (!is_plain_name(to_cp437) || find_file(to_cp437)) return;
  std::error_code ignored;
  forget_cached_files();
  fs::rename(from, path_for_writing(to_cp437), ignored);
}

}  // namespace

void rename_files(std::string_view from, std::string_view to) {
  Machine::current().charge(Cost::ProgramStart);
  const auto from_extension = wildcard_extension(from);
  const auto to_extension = wildcard_extension(to);
  if (from_extension && to_extension) {
    std::error_code error;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::current_path(), error)) {
      if (!entry.is_regular_file(error)) continue;
      const std::string name = cp437_from_utf8(entry.path().filename().string());
      const auto dot = name.rfind('.');
      if (dot == std::string::npos) continue;
      if (!same_name_ignoring_case(std::string_view(name).substr(dot + 1), *from_extension)) continue;
      names.push_back(name);
    }
    for (const std::string& name : names) {
      if (const auto path = find_file(name)) rename_one(*path, name.substr(0, name.rfind('.') + 1) + *to_extension);
    }
    return;
  }
  if (from_extension || to_extension) return;  // mixed forms: not a rename this system makes
  if (const auto path = find_file(from)) rename_one(*path, to);
}

}  // namespace vpc
