// Stand-in for the files until they land: ASCII names only.
#include <cctype>

#include "platform/cp437.h"
#include "platform/filesystem.h"
#include "platform/png.h"
#include "platform/rnd.h"

namespace vpc {

// Both names are compared as UTF-8, lower-cased byte by byte. The first match in directory order
// is returned, and that order is unspecified.
std::optional<std::filesystem::path> find_file(std::string_view cp437_name) {
  auto fold = [](std::string s) {
    // tolower is undefined for negative values, so bytes above 0x7F must pass through unsigned
    // char.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  const std::string wanted = fold(utf8_from_cp437(cp437_name));
  for (const auto& entry : std::filesystem::directory_iterator("."))
    if (fold(entry.path().filename().string()) == wanted) return entry.path();
  return std::nullopt;
}

void write_png(const Frame&, const std::filesystem::path&) {}

void Random::seed(double) {}
float Random::next() { return 0.0f; }

}  // namespace vpc
