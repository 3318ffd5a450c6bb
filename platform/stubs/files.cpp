// Stand-in until the files land.
#include "platform/pc.h"

namespace vpc {
namespace {
[[noreturn]] void missing() { throw RuntimeError("files stub"); }
}  // namespace
bool file_exists(std::string_view) { missing(); }
TextInput::TextInput(std::string_view) : impl_(nullptr) { missing(); }
TextInput::~TextInput() = default;
int16_t TextInput::read_int() { missing(); }
std::string TextInput::read_string() { missing(); }
TextOutput::TextOutput(std::string_view) : impl_(nullptr) { missing(); }
TextOutput::~TextOutput() = default;
TextOutput& TextOutput::item(std::string_view) { missing(); }
TextOutput& TextOutput::item(int) { missing(); }
void TextOutput::end_record() { missing(); }
void TextOutput::close() { missing(); }
std::string str(int) { missing(); }
double val(std::string_view) { missing(); }
int16_t cint(double) { missing(); }
}  // namespace vpc
