// Sequential text files opened for reading: the bytes are read from the file as the items need
// them, taken by the record rules, and each read charges the clock for the bytes it consumed.
#include <unistd.h>

#include <cerrno>

#include "platform/files/filesystem.h"
#include "platform/files/host_errors.h"
#include "platform/files/record_reader.h"
#include "platform/machine/machine.h"
#include "platform/pc.h"

namespace vpc {

struct TextInput::Impl {
  Impl(std::string_view file_name, int file)
      : name(file_name), fd(file), reader([file](char* buffer, std::size_t size) {
          const std::ptrdiff_t n = read_some(file, buffer, size);
          if (n < 0) fail_from_errno(errno);
          return static_cast<std::size_t>(n);
        }) {}
  ~Impl() { ::close(fd); }
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  // Runs one read and charges the bytes it moved over.
  template <typename Read>
  auto charged(Read read) {
    const std::size_t before = reader.position();
    auto result = on_file(name, [&] { return read(reader); });
    Machine::current().charge(Cost::FileByte, static_cast<int64_t>(reader.position() - before));
    return result;
  }

  std::string name;
  int fd;
  RecordReader reader;
};

namespace {
int opened(std::string_view name) {
  Machine::current().charge(Cost::FileOpen);
  return on_file(name, [&] { return open_for_reading(name); });
}
}  // namespace

TextInput::TextInput(std::string_view name) : impl_(new Impl(name, opened(name))) {}

TextInput::~TextInput() { delete impl_; }

int16_t TextInput::read_int() {
  return impl_->charged([](RecordReader& r) { return r.next_int(); });
}

float TextInput::read_single() {
  return impl_->charged([](RecordReader& r) { return r.next_single(); });
}

double TextInput::read_double() {
  return impl_->charged([](RecordReader& r) { return r.next_double(); });
}

std::string TextInput::read_string() {
  return impl_->charged([](RecordReader& r) { return r.next_string(); });
}

std::string TextInput::read_line() {
  return impl_->charged([](RecordReader& r) { return r.next_line(); });
}

bool TextInput::eof() const {
  return on_file(impl_->name, [&] { return impl_->reader.at_end(); });
}

}  // namespace vpc
