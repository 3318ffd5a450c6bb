/*
 * Turns a key name from a script into the machine key by a linear search through a fixed table,
 * ignoring letter case on the caller's side only.
 */
#include "platform/keyboard/key_names.h"

#include <array>
#include <cctype>

namespace vpc {
namespace {

struct NamedKey {
  std::string_view name;
  // A view with its length, so that the character 0 in front of a scan code does not end the key.
  std::string_view key;
};

using namespace std::string_view_literals;

// Extended keys are character 0 and the scan code.
constexpr std::array<NamedKey, 25> kNamedKeys = {{
    {"esc", "\x1b"sv}, {"enter", "\r"sv}, {"space", " "sv},  {"backspace", "\b"sv}, {"tab", "\t"sv},
    {"up", "\0H"sv},   {"down", "\0P"sv}, {"left", "\0K"sv}, {"right", "\0M"sv},    {"del", "\0S"sv},
    {"ins", "\0R"sv},  {"home", "\0G"sv}, {"end", "\0O"sv},  {"pgup", "\0I"sv},     {"pgdn", "\0Q"sv},
    {"f1", "\0;"sv},   {"f2", "\0<"sv},   {"f3", "\0="sv},   {"f4", "\0>"sv},       {"f5", "\0?"sv},
    {"f6", "\0@"sv},   {"f7", "\0A"sv},   {"f8", "\0B"sv},   {"f9", "\0C"sv},       {"f10", "\0D"sv},
}};

}  // namespace

std::optional<std::string> key_from_name(std::string_view name) {
  std::string lower;
  // Table names must be in lower case, or this lowered name never matches them. The cast to
  // unsigned char matters because tolower is undefined for negative values other than EOF.
  for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const NamedKey& named : kNamedKeys)
    if (named.name == lower) return std::string(named.key);
  return std::nullopt;
}

}  // namespace vpc
