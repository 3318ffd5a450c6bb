// What a program passes to a program it starts, and what that program hands back at its end.
//
// The parent passes, in the child's environment: the virtual clock (VPC_CLOCK_NS), the start of the
// whole run (VPC_RUN_START_NS, for the headless time limit), the script position (VPC_SCRIPT_LINE,
// VPC_SCRIPT_STARTED_NS), the keys waiting in the buffer (VPC_KEYS) and, when it waits for the child,
// the file the child writes its hand-back to (VPC_HANDOFF). The child writes that file at its end:
// its clock, its script position, the keys left in the buffer, and whether the run as a whole ended
// (a quit, an exhausted script, a limit, a closed window) with which status.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vpc {

struct HandOff {
  int64_t clock_ns = 0;
  int64_t run_start_ns = 0;
  int script_line = 0;
  int64_t script_started_ns = -1;
  std::vector<std::string> keys;
  std::string hand_back_file;  // empty: nobody waits for a hand-back
  bool operator==(const HandOff&) const = default;
};

struct HandBack {
  int64_t clock_ns = 0;
  int script_line = 0;
  int64_t script_started_ns = -1;
  std::vector<std::string> keys;
  bool run_ended = false;
  int status = 0;
  bool operator==(const HandBack&) const = default;
};

using EnvironmentEntries = std::vector<std::pair<std::string, std::string>>;

EnvironmentEntries hand_off_environment(const HandOff& hand_off);
// The hand-off this program was started with, if any. `get` reads one variable (nullptr: unset).
// Throws std::runtime_error for a malformed one.
std::optional<HandOff> hand_off_from(const std::function<const char*(const char*)>& get);

void write_hand_back(const std::filesystem::path& file, const HandBack& hand_back);
// Nothing when the file is missing or malformed (a child that crashed or is no program of ours).
std::optional<HandBack> read_hand_back(const std::filesystem::path& file);

// Keys as text: each key's bytes in hex, keys separated by '.'.
std::string encode_keys(const std::vector<std::string>& keys);
std::optional<std::vector<std::string>> decode_keys(std::string_view text);

}  // namespace vpc
