// Random-access files of fixed-length records, read and written in place. A missing file is
// created empty; a record past the end reads as zero bytes. A file the user may only read
// (shipped data) still opens, for reading.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

#include "platform/files/file_cache.h"
#include "platform/files/filesystem.h"
#include "platform/files/host_errors.h"
#include "platform/machine/error.h"
#include "platform/machine/machine.h"
#include "platform/pc.h"

namespace vpc {

struct RecordFile::Impl {
  int fd = -1;
  std::size_t length = 0;
  std::string name;

  off_t offset_of(long record_number) const {
    if (record_number < 1) fail(msg::kBadRecordNumber);
    const auto limit = static_cast<unsigned long long>(std::numeric_limits<off_t>::max()) / length;
    if (static_cast<unsigned long long>(record_number) > limit) fail(msg::kBadRecordNumber);
    return static_cast<off_t>(static_cast<unsigned long long>(record_number - 1) * length);
  }
};

namespace {
// A file is never created or written through a symbolic link: a link to a file opens it for
// reading only, and a name held by a link that leads nowhere is not created.
int open_or_create(std::string_view name) {
  if (const auto existing = find_file(name)) {
    int fd = ::open(existing->c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == ELOOP))
      fd = ::open(existing->c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) fail_from_errno(errno);
    return fd;
  }
  forget_cached_files();
  const int fd = ::open(path_for_writing(name).c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) fail_from_errno(errno == EEXIST ? EACCES : errno);
  return fd;
}
}  // namespace

RecordFile::RecordFile(std::string_view name, int record_length) {
  Machine::current().charge(Cost::FileOpen);
  if (record_length < 1 || record_length > 32767) fail(msg::kIllegalFunctionCall);
  impl_ = new Impl{on_file(name, [&] { return open_or_create(name); }), static_cast<std::size_t>(record_length),
                   std::string(name)};
}

RecordFile::~RecordFile() {
  ::close(impl_->fd);
  delete impl_;
}

std::string RecordFile::get(long record_number) {
  return on_file(impl_->name, [&] { return get_record(record_number); });
}

void RecordFile::put(long record_number, std::string_view data) {
  on_file(impl_->name, [&] { put_record(record_number, data); });
}

std::string RecordFile::get_record(long record_number) {
  const off_t offset = impl_->offset_of(record_number);
  std::string record(impl_->length, '\0');
  std::size_t done = 0;
  while (done < record.size()) {
    const ssize_t n = ::pread(impl_->fd, record.data() + done, record.size() - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) fail_from_errno(errno);
    if (n == 0) break;  // past the end: the rest stays zero
    done += static_cast<std::size_t>(n);
  }
  Machine::current().charge(Cost::FileByte, static_cast<int64_t>(record.size()));
  return record;
}

void RecordFile::put_record(long record_number, std::string_view data) {
  const off_t offset = impl_->offset_of(record_number);
  std::string record(data.substr(0, impl_->length));
  record.resize(impl_->length, ' ');
  forget_cached_files();
  std::size_t done = 0;
  while (done < record.size()) {
    const ssize_t n =
        ::pwrite(impl_->fd, record.data() + done, record.size() - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) fail_from_errno(errno == EBADF ? EACCES : errno);
    done += static_cast<std::size_t>(n);
  }
  Machine::current().charge(Cost::FileByte, static_cast<int64_t>(record.size()));
}

}  // namespace vpc
