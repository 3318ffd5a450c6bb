// Scripts that drive a run: one command a line, '#' starts a comment line.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vpc {

struct ScriptCommand {
  enum class Kind { Key, Hold, Wait, UntilText, Shot, Text, Quit };
  Kind kind = Kind::Quit;
  int line = 0;                   // line in the script, from 1
  std::vector<std::string> keys;  // Key: the keys in order; Hold: the one key held
  int64_t ms = 0;                 // Hold, Wait: duration; UntilText: the limit
  std::string text;               // UntilText: CP437 text; Shot, Text: the file path as written
  bool operator==(const ScriptCommand&) const = default;
};

inline constexpr int64_t kUntilTextDefaultMs = 60'000;

class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, const std::string& problem)
      : std::runtime_error("line " + std::to_string(line) + ": " + problem), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

// Parses a whole script (UTF-8 text). Throws ScriptError for the first bad line.
std::vector<ScriptCommand> parse_script(std::string_view source);

}  // namespace vpc
