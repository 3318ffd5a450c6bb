// Sequential text files opened for reading: the whole file is read at the open, its items are
// taken by the record rules, and each read charges the clock for the bytes it consumed.
#include "platform/filesystem.h"
#include "platform/machine.h"
#include "platform/pc.h"
#include "platform/record_reader.h"

namespace vpc {

struct TextInput::Impl {
  RecordReader reader;

  // Runs one read and charges the bytes it moved over.
  template <typename Read>
  auto charged(Read read) {
    const std::size_t before = reader.position();
    auto result = read(reader);
    Machine::current().charge(Cost::FileByte, static_cast<int64_t>(reader.position() - before));
    return result;
  }
};

namespace {
std::string whole_file_text(std::string_view name) {
  Machine::current().charge(Cost::FileOpen);
  const std::vector<uint8_t> bytes = read_whole_file(name);
  return std::string(bytes.begin(), bytes.end());
}
}  // namespace

TextInput::TextInput(std::string_view name) : impl_(new Impl{RecordReader(whole_file_text(name))}) {}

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

bool TextInput::eof() const { return impl_->reader.at_end(); }

}  // namespace vpc
