// Run-time errors of the programs: one type carrying the run-time's standard message.
// Only each program's main catches it (see run_program in machine.h).
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

namespace vpc {

class RuntimeError : public std::runtime_error {
 public:
  explicit RuntimeError(const std::string& message) : std::runtime_error(message) {}
  // The file the error happened on (its CP437 name), when there was one: told on standard error
  // beside the message, so that a player can tell which file is broken.
  const std::string& file() const { return file_; }
  void name_file(std::string_view cp437_name) {
    if (file_.empty()) file_ = cp437_name;
  }

 private:
  std::string file_;
};

// The standard messages used across the platform.
namespace msg {
inline constexpr const char* kFileNotFound = "File not found";
inline constexpr const char* kInputPastEnd = "Input past end of file";
inline constexpr const char* kBadFileMode = "Bad file mode";
inline constexpr const char* kIllegalFunctionCall = "Illegal function call";
inline constexpr const char* kOverflow = "Overflow";
inline constexpr const char* kSubscriptOutOfRange = "Subscript out of range";
inline constexpr const char* kBadRecordNumber = "Bad record number";
inline constexpr const char* kDiskFull = "Disk full";
inline constexpr const char* kPathNotFound = "Path not found";
inline constexpr const char* kBadFileName = "Bad file name";
inline constexpr const char* kBadFileNumber = "Bad file number";
inline constexpr const char* kPermissionDenied = "Permission denied";
inline constexpr const char* kDeviceIOError = "Device I/O error";
inline constexpr const char* kLineBufferOverflow = "Line buffer overflow";
}  // namespace msg

[[noreturn]] inline void fail(const char* message) { throw RuntimeError(message); }

// The same, on the file `cp437_name`.
[[noreturn]] inline void fail(const char* message, std::string_view cp437_name) {
  RuntimeError error(message);
  error.name_file(cp437_name);
  throw error;
}

// Runs `operation` on the file `cp437_name`; a run-time error on the way names that file.
template <typename Operation>
decltype(auto) on_file(std::string_view cp437_name, Operation&& operation) {
  try {
    return operation();
  } catch (RuntimeError& error) {
    error.name_file(cp437_name);
    throw;
  }
}

// Thrown to end the running program with a status (END, a closed window, the end of a script).
// Caught only by run_program.
struct ProgramEnd {
  int status = 0;
  bool by_the_program = false;  // the program's own END, not the script or the window
};

}  // namespace vpc
