// Names of the keys that scripts press, and the machine keys they stand for.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace vpc {

// "Esc", "Enter", "Up", "F1".. (any letter case); nothing for an unknown name.
std::optional<std::string> key_from_name(std::string_view name);

}  // namespace vpc
