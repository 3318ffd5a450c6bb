#include "platform/files/file_cache.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <optional>
#include <unordered_map>

namespace vpc {
namespace {

// A file written at most this long ago may be written again within the same tick of its file
// system's clock without its modification time showing it (two seconds covers the coarsest
// ones); one written before has its time changed by any later write.
constexpr int64_t kSettledNs = 2'000'000'000;
// At most this much is kept; past it the cache starts afresh.
constexpr std::size_t kMaxCachedBytes = 8u << 20;

struct Identity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  int64_t modified_ns = 0;
  int64_t changed_ns = 0;
  bool operator==(const Identity&) const = default;
};

int64_t ns_of(const timespec& t) { return static_cast<int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

// `regular`: a regular file (links followed), else a directory.
std::optional<Identity> identity_of(const char* path, bool regular) {
  struct stat st {};
  if (::stat(path, &st) != 0) return std::nullopt;
  if (regular ? !S_ISREG(st.st_mode) : !S_ISDIR(st.st_mode)) return std::nullopt;
  return Identity{st.st_dev, st.st_ino, st.st_size, ns_of(st.st_mtim), ns_of(st.st_ctim)};
}

int64_t wall_clock_ns() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return ns_of(now);
}

// Measured from the program's start rather than from each look, so that which files are kept
// does not depend on how fast the host runs the program: a file written during the run, or
// just before it, is always read from the disk.
const int64_t program_start_ns = wall_clock_ns();

bool settled(const Identity& id) { return program_start_ns - id.modified_ns >= kSettledNs; }

struct CachedStart {
  Identity identity;
  std::size_t asked = 0;  // fewer bytes than asked: the whole file
  std::vector<uint8_t> bytes;
};

struct Cache {
  std::unordered_map<std::string, CachedStart> starts;
  std::size_t bytes = 0;
  std::optional<Identity> directory;
  bool entries_read = false;
  std::vector<DirectoryEntry> entries;
  NameKey key_of = nullptr;  // the index below is of this key, when not null
  std::unordered_map<std::string, std::vector<std::string>> names_by_key;
};

Cache& cache() {
  static Cache c;
  return c;
}

}  // namespace

std::vector<uint8_t> file_start_cached(const std::string& utf8_name, std::size_t max_bytes,
                                       const std::function<std::vector<uint8_t>()>& read) {
  Cache& c = cache();
  const auto before = identity_of(utf8_name.c_str(), true);
  if (!before) return read();
  if (const auto it = c.starts.find(utf8_name); it != c.starts.end() && it->second.identity == *before) {
    const CachedStart& entry = it->second;
    if (entry.bytes.size() < entry.asked || entry.asked >= max_bytes)
      return {entry.bytes.begin(),
              entry.bytes.begin() + static_cast<std::ptrdiff_t>(std::min(max_bytes, entry.bytes.size()))};
  }
  std::vector<uint8_t> bytes = read();
  // Kept only when the file stood still while it was read.
  if (settled(*before) && identity_of(utf8_name.c_str(), true) == before && bytes.size() <= kMaxCachedBytes) {
    if (c.bytes + bytes.size() > kMaxCachedBytes) forget_cached_files();
    if (const auto old = c.starts.find(utf8_name); old != c.starts.end()) {
      c.bytes -= old->second.bytes.size();
      c.starts.erase(old);
    }
    c.bytes += bytes.size();
    c.starts.emplace(utf8_name, CachedStart{*before, max_bytes, bytes});
  }
  return bytes;
}

namespace {

// The directory's entries read again unless its times show it unchanged since they were read.
void read_directory(Cache& c) {
  const auto now = identity_of(".", false);
  if (now && c.directory == now && c.entries_read) return;
  c.directory.reset();
  c.entries.clear();
  c.key_of = nullptr;
  c.names_by_key.clear();
  if (DIR* dir = ::opendir(".")) {
    while (const dirent* entry = ::readdir(dir)) {
      std::string name = entry->d_name;
      if (name == "." || name == "..") continue;
      bool plain_file = entry->d_type == DT_REG;
      if (entry->d_type == DT_UNKNOWN) {
        struct stat st {};
        plain_file = ::lstat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode);
      }
      c.entries.push_back({std::move(name), plain_file});
    }
    ::closedir(dir);
  }
  c.entries_read = true;
  if (now && settled(*now) && identity_of(".", false) == now) c.directory = now;
}

}  // namespace

const std::vector<DirectoryEntry>& directory_entries() {
  Cache& c = cache();
  read_directory(c);
  return c.entries;
}

const std::vector<std::string>& directory_names_with_key(const std::string& key, NameKey key_of) {
  Cache& c = cache();
  read_directory(c);
  if (c.key_of != key_of) {
    c.names_by_key.clear();
    for (const DirectoryEntry& entry : c.entries)
      if (std::string k = key_of(entry.name); !k.empty()) c.names_by_key[std::move(k)].push_back(entry.name);
    for (auto& [k, names] : c.names_by_key) std::sort(names.begin(), names.end());
    c.key_of = key_of;
  }
  static const std::vector<std::string> none;
  const auto it = c.names_by_key.find(key);
  return it == c.names_by_key.end() ? none : it->second;
}

void forget_cached_files() {
  Cache& c = cache();
  c.starts.clear();
  c.bytes = 0;
  c.directory.reset();
  c.entries_read = false;
  c.entries.clear();
  c.key_of = nullptr;
  c.names_by_key.clear();
}

}  // namespace vpc
