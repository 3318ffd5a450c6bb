// Runs a parsed script against the machine as virtual time passes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/script/script.h"

namespace vpc {

// What the script acts on; the machine implements it (tests fake it).
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  virtual void type_key(const std::string& key) = 0;
  virtual void hold_key(const std::string& key) = 0;  // pressed now, repeats until released
  virtual void resume_hold(const std::string& key, int64_t down_ns) = 0;
  virtual void release_key() = 0;
  virtual bool shows_text(std::string_view cp437) = 0;
  // Write the screen as PNG / the text grid; throw std::exception on failure.
  virtual void write_shot(const std::filesystem::path& file) = 0;
  virtual void write_text(const std::filesystem::path& file) = 0;
};

// How the run ends when the script ends it.
struct ScriptEnd {
  int status = 0;
  std::string message;  // empty: nothing to report
};

inline constexpr int kStatusScriptError = 2;
inline constexpr int kStatusUntilTextLimit = 3;

class ScriptRunner {
 public:
  static constexpr int kPastTheEnd = INT32_MAX;  // position of an exhausted script

  ScriptRunner(std::vector<ScriptCommand> commands, ScriptHost& host);

  // Runs every command that is due at `now_ns`; stops at one that waits. Returns the end of the
  // run when the script ends it (exhausted, quit, a limit, a file it cannot write).
  std::optional<ScriptEnd> run(int64_t now_ns);
  // The latest time at which run() must be called again (a wait or a limit), if any.
  int64_t next_deadline_ns() const;
  // Whether the current command (a wait, a held key) does nothing until its deadline.
  bool waits_for_deadline() const;

  // Where the script stands: the line of the current command and when it began (-1: not yet).
  struct Position {
    int line = 0;
    int64_t started_ns = -1;
    bool operator==(const Position&) const = default;
  };
  Position position() const;
  // Goes on from a position another program left: the first command at or after its line.
  void seek(Position position);

 private:
  std::optional<ScriptEnd> step(const ScriptCommand& command, int64_t now_ns, bool& done);

  std::vector<ScriptCommand> commands_;
  ScriptHost& host_;
  std::size_t next_ = 0;
  int64_t started_ns_ = -1;  // start of commands_[next_] when it waits
};

}  // namespace vpc
