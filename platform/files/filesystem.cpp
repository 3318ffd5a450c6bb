#include "platform/files/filesystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "platform/files/file_cache.h"
#include "platform/files/file_group.h"
#include "platform/files/host_errors.h"
#include "platform/machine/error.h"
#include "platform/screen/cp437.h"

namespace vpc {
namespace fs = std::filesystem;

namespace {

// Upper-case form of a CP437 byte: ASCII letters and the accented letters that have a capital.
uint8_t upper_cp437(uint8_t c) {
  if (c >= 'a' && c <= 'z') return static_cast<uint8_t>(c - 'a' + 'A');
  switch (c) {
    case 0x81: return 0x9A;  // ü Ü
    case 0x82: return 0x90;  // é É
    case 0x84: return 0x8E;  // ä Ä
    case 0x86: return 0x8F;  // å Å
    case 0x87: return 0x80;  // ç Ç
    case 0x91: return 0x92;  // æ Æ
    case 0x94: return 0x99;  // ö Ö
    case 0xA4: return 0xA5;  // ñ Ñ
    default: return c;
  }
}

// What marks a temporary file of a whole-file write: "." + name + the mark + six characters.
constexpr std::string_view kTemporaryMark = ".vpc-tmp-";

bool is_leftover_temporary(const std::string& name) {
  constexpr std::size_t kSuffix = 6;  // the characters mkstemp puts in place of XXXXXX
  if (name.size() < 1 + kTemporaryMark.size() + kSuffix || name[0] != '.') return false;
  const std::size_t mark = name.size() - kSuffix - kTemporaryMark.size();
  if (name.compare(mark, kTemporaryMark.size(), kTemporaryMark) != 0) return false;
  for (std::size_t i = name.size() - kSuffix; i < name.size(); ++i) {
    const char c = name[i];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

std::string upper_case(std::string_view cp437) {
  std::string upper(cp437);
  for (char& c : upper) c = static_cast<char>(upper_cp437(static_cast<uint8_t>(c)));
  return upper;
}

// A name on disk is found by its upper-case CP437 form; one the programs cannot spell, never.
std::string lookup_key(const std::string& on_disk) {
  const std::string as_cp437 = cp437_from_utf8(on_disk);
  if (utf8_from_cp437(as_cp437) != on_disk) return "";
  return upper_case(as_cp437);
}

WriteFunction& write_function() {
  static WriteFunction function;
  return function;
}

std::ptrdiff_t write_some(int fd, const uint8_t* data, std::size_t size) {
  const WriteFunction& hook = write_function();
  return hook ? hook(fd, data, size) : ::write(fd, data, size);
}

// The temporary file of one whole-file write: removed unless it was renamed over the target.
class TemporaryFile {
 public:
  explicit TemporaryFile(const fs::path& target)
      : name_("." + target.filename().string() + std::string(kTemporaryMark) + "XXXXXX") {
    fd_ = ::mkstemp(name_.data());
    if (fd_ < 0) fail_from_errno(errno);
  }
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_) ::unlink(name_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // The replaced file keeps its permissions; a new one gets the usual ones of the user.
  void take_mode_of(const fs::path& target) {
    struct stat old {};
    mode_t mode = 0;
    if (::stat(target.c_str(), &old) == 0) {
      mode = old.st_mode & 07777;
    } else {
      const mode_t mask = ::umask(0);
      ::umask(mask);
      mode = 0666 & ~mask;
    }
    if (::fchmod(fd_, mode) != 0) fail_from_errno(errno);
  }

  void write_all(const std::vector<uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
      const std::ptrdiff_t n = write_some(fd_, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) fail_from_errno(errno);
      if (n == 0) fail(msg::kDeviceIOError);
      done += static_cast<std::size_t>(n);
    }
  }

  // Flushed to the disk, closed and kept under its own name, for a rename later.
  fs::path keep_flushed() {
    if (::fsync(fd_) != 0) fail_from_errno(errno);
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) fail_from_errno(errno);
    committed_ = true;
    return name_;
  }

  // Flushed to the disk and closed, then renamed over the target in one step.
  void commit_as(const fs::path& target) {
    if (::fsync(fd_) != 0) fail_from_errno(errno);
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) fail_from_errno(errno);
    forget_cached_files();
    if (::rename(name_.c_str(), target.c_str()) != 0) fail_from_errno(errno);
    committed_ = true;
    sync_current_directory();  // the rename itself reaches the disk with the directory
  }

 private:
  std::string name_;
  int fd_ = -1;
  bool committed_ = false;
};

}  // namespace

bool is_plain_name(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool same_name_ignoring_case(std::string_view a, std::string_view b) { return upper_case(a) == upper_case(b); }

std::optional<fs::path> find_file(std::string_view cp437_name) {
  if (!is_plain_name(cp437_name)) return std::nullopt;
  std::error_code ec;
  const fs::path exact(utf8_from_cp437(cp437_name));
  if (fs::is_regular_file(exact, ec)) return exact;

  // Several names that differ only in case: the first in byte order, so the choice is repeatable.
  for (const std::string& on_disk : directory_names_with_key(upper_case(cp437_name), lookup_key)) {
    std::error_code type_ec;
    if (fs::is_regular_file(fs::path(on_disk), type_ec)) return fs::path(on_disk);
  }
  return std::nullopt;
}

fs::path path_for_writing(std::string_view cp437_name) {
  if (!is_plain_name(cp437_name)) fail(msg::kBadFileName);
  if (auto existing = find_file(cp437_name)) return *existing;
  return fs::path(utf8_from_cp437(cp437_name));
}

int open_for_reading(std::string_view cp437_name) {
  const auto path = find_file(cp437_name);
  if (!path) fail(msg::kFileNotFound);
  const int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) fail_from_errno(errno);
  return fd;
}

std::ptrdiff_t read_some(int fd, void* buffer, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::read(fd, static_cast<char*>(buffer) + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<std::ptrdiff_t>(done);
}

namespace {

std::vector<uint8_t> read_from_disk(std::string_view cp437_name, std::size_t max_bytes) {
  const int fd = open_for_reading(cp437_name);
  std::vector<uint8_t> bytes;
  // Chunks of the file's size and one byte more (the end shows at once), growing if it grows.
  struct stat info {};
  std::size_t chunk = 65536;
  if (::fstat(fd, &info) == 0 && info.st_size >= 0) chunk = static_cast<std::size_t>(info.st_size) + 1;
  while (bytes.size() < max_bytes) {
    const std::size_t had = bytes.size(), wanted = std::min(chunk, max_bytes - had);
    bytes.resize(had + wanted);
    const std::ptrdiff_t n = read_some(fd, bytes.data() + had, wanted);
    if (n < 0) {
      const int error_number = errno;
      ::close(fd);
      fail_from_errno(error_number);
    }
    bytes.resize(had + static_cast<std::size_t>(n));
    if (static_cast<std::size_t>(n) < wanted) break;  // the end of the file
  }
  ::close(fd);
  return bytes;
}

}  // namespace

std::vector<uint8_t> read_file_start(std::string_view cp437_name, std::size_t max_bytes) {
  if (!is_plain_name(cp437_name)) fail(msg::kFileNotFound);
  return file_start_cached(utf8_from_cp437(cp437_name), max_bytes,
                           [&] { return read_from_disk(cp437_name, max_bytes); });
}

void write_whole_file(std::string_view cp437_name, const std::vector<uint8_t>& bytes) {
  const fs::path target = path_for_writing(cp437_name);
  if (stage_in_open_group(target, bytes)) return;
  TemporaryFile temporary(target);
  temporary.take_mode_of(target);
  temporary.write_all(bytes);
  temporary.commit_as(target);
}

fs::path write_temporary_beside(const fs::path& target, const std::vector<uint8_t>& bytes) {
  TemporaryFile temporary(target);
  temporary.take_mode_of(target);
  temporary.write_all(bytes);
  return temporary.keep_flushed();
}

bool is_temporary_name(const fs::path& name) { return is_leftover_temporary(name.string()); }

std::string read_regular_host_file(const fs::path& path, std::size_t max_bytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error(std::strerror(errno));
  struct stat info {};
  std::string problem;
  if (::fstat(fd, &info) != 0) problem = std::strerror(errno);
  else if (!S_ISREG(info.st_mode)) problem = "not a regular file";
  else if (static_cast<unsigned long long>(info.st_size) > max_bytes)
    problem = "larger than " + std::to_string(max_bytes) + " bytes";
  std::string bytes;
  if (problem.empty()) {
    // Room for the size the file has and one byte more, grown while it grows: a large buffer
    // for a small file costs more than reading it.
    std::size_t done = 0;
    bytes.resize(std::min(static_cast<std::size_t>(info.st_size), max_bytes) + 1);
    for (;;) {
      const std::ptrdiff_t n = read_some(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0) {
        problem = std::strerror(errno);
        break;
      }
      done += static_cast<std::size_t>(n);
      if (done > max_bytes) {
        problem = "larger than " + std::to_string(max_bytes) + " bytes";
        break;
      }
      if (done < bytes.size()) break;  // the end of the file
      bytes.resize(std::min(bytes.size() * 2, max_bytes + 1));
    }
    bytes.resize(done);
  }
  ::close(fd);
  if (!problem.empty()) throw std::runtime_error(problem);
  return bytes;
}

void sync_current_directory() {
  const int dir = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

void remove_leftover_temporaries() {
  std::vector<std::string> leftovers;
  for (const DirectoryEntry& entry : directory_entries())
    if (entry.plain_file && is_leftover_temporary(entry.name)) leftovers.push_back(entry.name);
  if (leftovers.empty()) return;
  forget_cached_files();
  for (const std::string& name : leftovers) ::unlink(name.c_str());
}

void set_write_function_for_testing(WriteFunction write) { write_function() = std::move(write); }

}  // namespace vpc
