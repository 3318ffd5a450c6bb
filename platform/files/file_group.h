// Files of the current directory replaced together. While a group is open, each whole-file
// write is staged in a temporary file beside its target, flushed to the disk; commit() then
// records the list of staged files in a small marker (written whole and renamed into place: the
// one step that decides) and renames each staged file over its target. A program killed or a
// machine cut at any point leaves every old file or every new one: the next program's start
// finishes the renames of a marker that stands, and drops staged files that have none.
#pragma once
#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

namespace vpc {

class FileGroup {
 public:
  FileGroup();   // one at a time
  ~FileGroup();  // a group not committed leaves the old files as they were
  FileGroup(const FileGroup&) = delete;
  FileGroup& operator=(const FileGroup&) = delete;

  // Puts every staged file in place, as one step for anyone who reads the directory later.
  void commit();

 private:
  friend bool stage_in_open_group(const std::filesystem::path&, const std::vector<uint8_t>&);
  // Staged file and the target it replaces, in the order they were written.
  std::vector<std::pair<std::filesystem::path, std::filesystem::path>> staged_;
  bool decided_ = false;  // the marker stands: the renames must happen, now or at the next start
};

// When a group is open: stages the file's new bytes in it and returns true.
bool stage_in_open_group(const std::filesystem::path& target, const std::vector<uint8_t>& bytes);

// Finishes the renames of a commit that a cut interrupted; run at each program's start, before
// the leftover temporary files are removed.
void finish_interrupted_commit();

}  // namespace vpc
