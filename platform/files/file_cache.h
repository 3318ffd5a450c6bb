// What the programs read again and again, kept in memory while the disk holds the same: the
// start of files read whole (the walk pictures at every step) and the names of the current
// directory, indexed for the lookups ignoring case. An entry is used only while the file's (or the
// directory's) identity, size and times are unchanged and its last write is old enough that
// a later write shows in its times; the system's own writes drop everything at once.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vpc {

// The first `max_bytes` bytes of the file named exactly `utf8_name` in the current directory:
// from memory when the file is unchanged since `read` last gave them, else from `read`.
std::vector<uint8_t> file_start_cached(const std::string& utf8_name, std::size_t max_bytes,
                                       const std::function<std::vector<uint8_t>()>& read);

struct DirectoryEntry {
  std::string name;  // UTF-8 as on disk
  bool plain_file;   // a regular file itself, not a link to one nor anything else
};

// The entries of the current directory, from memory while it is unchanged.
const std::vector<DirectoryEntry>& directory_entries();

// What a name of the directory is looked up by ("" for a name that is never looked up).
using NameKey = std::string (*)(const std::string& utf8_name);

// The names of the current directory (UTF-8 as on disk) whose key is `key`, in byte order, from
// memory while the directory is unchanged. The names are indexed by the key function of the
// first call; a call with another one indexes them afresh.
const std::vector<std::string>& directory_names_with_key(const std::string& key, NameKey key_of);

// The system itself changed a file or a name: nothing cached is used again.
void forget_cached_files();

}  // namespace vpc
