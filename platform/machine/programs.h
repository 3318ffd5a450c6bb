// Starting other programs of the current directory, without a shell.
#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace vpc {

// The executable file of the current directory that a DOS program name stands for: the name
// itself or the name without its extension, ignoring letter case ("RITMO2.EXE" -> "ritmo2").
std::optional<std::filesystem::path> find_program(std::string_view dos_name);

}  // namespace vpc
