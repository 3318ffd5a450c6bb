// Stub of the files component until it lands: no file is ever found, nothing is written,
// numbers have no text.
#include "platform/error.h"
#include "platform/filesystem.h"
#include "platform/pc.h"

namespace vpc {

std::vector<uint8_t> read_whole_file(std::string_view) { fail(msg::kFileNotFound); }
void write_whole_file(std::string_view, const std::vector<uint8_t>&) {}
std::string str(int) { return {}; }
std::string str(float) { return {}; }
std::string str(double) { return {}; }

}  // namespace vpc
