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
// The file opened for reading (a descriptor the caller closes); a missing file: "File not found".
int open_for_reading(std::string_view cp437_name);
// At most the first `max_bytes` bytes of the file, so that a reader takes only what its format
// needs, however large the file is; a missing file: "File not found".
std::vector<uint8_t> read_file_start(std::string_view cp437_name, std::size_t max_bytes);
// Up to `size` bytes from a descriptor into `buffer`, fewer only at the end; -1 and errno on error.
std::ptrdiff_t read_some(int fd, void* buffer, std::size_t size);
// Writes the whole file through a temporary file beside it and a rename.
void write_whole_file(std::string_view cp437_name, const std::vector<uint8_t>& bytes);

// The bytes written to a new temporary file beside `target` (the name that the removal of
// leftover temporaries knows), flushed to the disk; its name, for a rename that comes later.
std::filesystem::path write_temporary_beside(const std::filesystem::path& target, const std::vector<uint8_t>& bytes);
// Whether a file name of the current directory is one that write_temporary_beside gives.
bool is_temporary_name(const std::filesystem::path& name);

// A file of the host named by its path (a setting, not a program's file name): it must be a
// regular file of at most `max_bytes` bytes, read without waiting on a pipe or a device.
// Otherwise std::runtime_error with the reason.
std::string read_regular_host_file(const std::filesystem::path& path, std::size_t max_bytes);

// Makes the last changes to the current directory's names (a rename, a removal) reach the disk.
void sync_current_directory();
// Removes the temporary files of whole-file writes that a killed program left in the current
// directory; run at each program's start.
void remove_leftover_temporaries();

// The call write_whole_file writes its temporary file with; returns the bytes written or -1 with
// errno set, as write(2) does. Tests replace it to make a write fail or stop halfway; an empty
// function restores write(2).
using WriteFunction = std::function<std::ptrdiff_t(int fd, const uint8_t* data, std::size_t size)>;
void set_write_function_for_testing(WriteFunction write);

}  // namespace vpc
