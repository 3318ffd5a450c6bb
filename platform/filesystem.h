// Files of the current directory as the programs name them: CP437 names matched ignoring case,
// stored on disk as UTF-8, and whole-file writes that never leave a half-written file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vpc {

// A name of a file in the current directory itself: not empty, no path separator, not "." or "..".
// Any other name is not found for reading and refused for writing ("Bad file name").
bool is_plain_name(std::string_view cp437_name);
// Two CP437 names equal ignoring letter case (ASCII letters and the accented pairs of the set).
bool same_name_ignoring_case(std::string_view a, std::string_view b);

// The existing file of the current directory whose name equals `name` ignoring case, if any.
std::optional<std::filesystem::path> find_file(std::string_view cp437_name);
// The path to create or replace for `name`: the existing file's when there is one, else the name as UTF-8.
std::filesystem::path path_for_writing(std::string_view cp437_name);
// The whole file; a missing file: "File not found".
std::vector<uint8_t> read_whole_file(std::string_view cp437_name);
// Writes the whole file through a temporary file beside it and a rename.
void write_whole_file(std::string_view cp437_name, const std::vector<uint8_t>& bytes);

// The call write_whole_file writes its temporary file with; returns the bytes written or -1 with
// errno set, as write(2) does. Tests replace it to make a write fail or stop halfway; an empty
// function restores write(2).
using WriteFunction = std::function<std::ptrdiff_t(int fd, const uint8_t* data, std::size_t size)>;
void set_write_function_for_testing(WriteFunction write);

}  // namespace vpc
