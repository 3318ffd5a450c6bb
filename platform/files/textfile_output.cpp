// Sequential text files opened for writing: the records are gathered in memory and the file is
// replaced whole at close(), so a program that stops on the way leaves the old file as it was.
#include "platform/files/filesystem.h"
#include "platform/files/record_writer.h"
#include "platform/machine/error.h"
#include "platform/machine/machine.h"
#include "platform/pc.h"

namespace vpc {

struct TextOutput::Impl {
  std::string name;
  RecordWriter writer;
  bool closed = false;

  RecordWriter& open_writer() {
    if (closed) fail(msg::kBadFileNumber);
    return writer;
  }
};

TextOutput::TextOutput(std::string_view name) {
  Machine::current().charge(Cost::FileOpen);
  on_file(name, [&] { path_for_writing(name); });  // a name that is no file here fails at the open
  impl_ = new Impl{std::string(name), {}, false};
}

TextOutput::~TextOutput() { delete impl_; }

TextOutput& TextOutput::item(std::string_view text) {
  impl_->open_writer().item(text);
  return *this;
}

TextOutput& TextOutput::item(int value) {
  impl_->open_writer().item(value);
  return *this;
}

TextOutput& TextOutput::item(float value) {
  impl_->open_writer().item(value);
  return *this;
}

TextOutput& TextOutput::item(double value) {
  impl_->open_writer().item(value);
  return *this;
}

void TextOutput::end_record() { impl_->open_writer().end_record(); }

void TextOutput::raw(std::string_view bytes) { impl_->open_writer().raw(bytes); }

void TextOutput::close() {
  if (impl_->closed) return;
  const std::string& text = impl_->writer.bytes();
  Machine::current().charge(Cost::FileByte, static_cast<int64_t>(text.size()));
  on_file(impl_->name, [&] { write_whole_file(impl_->name, std::vector<uint8_t>(text.begin(), text.end())); });
  impl_->closed = true;
}

}  // namespace vpc
