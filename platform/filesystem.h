// Files of the current directory as the programs name them: CP437 names matched ignoring case,
// stored on disk as UTF-8, and whole-file writes that never leave a half-written file.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vpc {

// The existing file of the current directory whose name equals `name` ignoring case, if any.
std::optional<std::filesystem::path> find_file(std::string_view cp437_name);
// The path to create or replace for `name`: the existing file's when there is one, else the name as UTF-8.
std::filesystem::path path_for_writing(std::string_view cp437_name);
// The whole file; a missing file: "File not found".
std::vector<uint8_t> read_whole_file(std::string_view cp437_name);
// Writes the whole file through a temporary file beside it and a rename.
void write_whole_file(std::string_view cp437_name, const std::vector<uint8_t>& bytes);

}  // namespace vpc
