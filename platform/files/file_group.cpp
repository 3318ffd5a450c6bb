#include "platform/files/file_group.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>

#include "platform/files/file_cache.h"
#include "platform/files/filesystem.h"
#include "platform/files/host_errors.h"

namespace vpc {
namespace fs = std::filesystem;

namespace {

using Staged = std::vector<std::pair<fs::path, fs::path>>;

// The marker of a decided commit: each staged file's name and its target's, each ended by a NUL.
const fs::path kMarker = ".vpc-replace-together";
constexpr std::size_t kMaxMarkerBytes = 64 * 1024;

FileGroup*& open_group() {
  static FileGroup* group = nullptr;
  return group;
}

bool is_regular_file_itself(const fs::path& name) {
  struct stat info {};
  return ::lstat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::vector<uint8_t> marker_bytes(const Staged& staged) {
  std::vector<uint8_t> bytes;
  for (const auto& [temporary, target] : staged) {
    for (const fs::path* name : {&temporary, &target}) {
      const std::string text = name->string();
      bytes.insert(bytes.end(), text.begin(), text.end());
      bytes.push_back(0);
    }
  }
  return bytes;
}

// The marker's list; empty when the marker is not one that a commit wrote.
Staged staged_of_marker(const std::string& bytes) {
  std::vector<std::string> names;
  std::size_t start = 0;
  for (std::size_t end = bytes.find('\0'); end != std::string::npos; end = bytes.find('\0', start)) {
    names.push_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  if (start != bytes.size() || names.size() % 2 != 0) return {};
  Staged staged;
  for (std::size_t i = 0; i < names.size(); i += 2) {
    if (!is_temporary_name(names[i]) || !is_plain_name(names[i + 1])) return {};
    staged.emplace_back(names[i], names[i + 1]);
  }
  return staged;
}

std::string read_marker() {
  if (!is_regular_file_itself(kMarker)) return {};  // none, or not one of ours: a link is never followed
  try {
    return read_regular_host_file(kMarker, kMaxMarkerBytes);
  } catch (const std::runtime_error&) {
    return {};  // unreadable or too large: not a marker a commit wrote
  }
}

void rename_or_fail(const fs::path& from, const fs::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) fail_from_errno(errno);
}

// Renames each staged file that still stands over its target (one that does not was renamed
// before a cut), then drops the marker once the renames have reached the disk. (A marker that a
// cut brings back after its removal finds its files renamed already: its removal needs no flush.)
void finish(const Staged& staged) {
  for (const auto& [temporary, target] : staged)
    if (is_regular_file_itself(temporary)) rename_or_fail(temporary, target);
  sync_current_directory();
  ::unlink(kMarker.c_str());
}

}  // namespace

FileGroup::FileGroup() {
  if (open_group() != nullptr) throw std::logic_error("file groups do not nest");
  open_group() = this;
}

FileGroup::~FileGroup() {
  if (open_group() == this) open_group() = nullptr;
  if (decided_) return;  // renames cut short by an error: the next start finishes them
  for (const auto& staged : staged_) ::unlink(staged.first.c_str());
}

void FileGroup::commit() {
  open_group() = nullptr;
  if (staged_.empty()) return;
  // The staged files' names reach the disk before the marker that lists them, and the marker
  // before any target is replaced.
  sync_current_directory();
  const fs::path marker = write_temporary_beside(kMarker, marker_bytes(staged_));
  if (::rename(marker.c_str(), kMarker.c_str()) != 0) {
    const int error_number = errno;
    ::unlink(marker.c_str());
    fail_from_errno(error_number);
  }
  decided_ = true;
  sync_current_directory();
  forget_cached_files();  // the targets change under names the machine may have kept
  finish(staged_);
  staged_.clear();
}

bool stage_in_open_group(const fs::path& target, const std::vector<uint8_t>& bytes) {
  FileGroup* group = open_group();
  if (group == nullptr) return false;
  group->staged_.emplace_back(write_temporary_beside(target, bytes), target);
  return true;
}

void finish_interrupted_commit() {
  if (!is_regular_file_itself(kMarker)) return;
  finish(staged_of_marker(read_marker()));  // a marker no commit wrote is dropped alone
}

}  // namespace vpc
