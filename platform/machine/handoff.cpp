/*
 * Carries a program's state across process borders in two text forms: environment entries on the
 * way to a child, and a file of name=value lines on the way back. Both use the same key encoding,
 * and both readers check numbers and clock ranges before a value reaches the machine. They differ
 * on bad input: hand_off_from() throws, naming the variable, while read_hand_back() returns
 * nothing and the parent goes on from the state it passed.
 */
#include "platform/machine/handoff.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "platform/clock/clock.h"

namespace vpc {
namespace {

// The whole text must be one number that fits Int: "", " 12", "12x" and an overflowing value all
// give nothing.
template <typename Int>
std::optional<Int> parse_int(std::string_view text) {
  Int value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

constexpr char kHex[] = "0123456789abcdef";

}  // namespace

// The key "A" followed by character 0 and "H" becomes "41.0048"; hex keeps the zero byte out of
// the environment, where it would end the value.
std::string encode_keys(const std::vector<std::string>& keys) {
  std::string text;
  for (const std::string& key : keys) {
    if (!text.empty()) text += '.';
    for (char c : key) {
      // Without the unsigned cast a CP437 character above 127 could be negative and index outside
      // kHex.
      const auto byte = static_cast<unsigned char>(c);
      text += kHex[byte >> 4];
      text += kHex[byte & 15];
    }
  }
  return text;
}

std::optional<std::vector<std::string>> decode_keys(std::string_view text) {
  std::vector<std::string> keys;
  if (text.empty()) return keys;
  std::size_t start = 0;
  // Running up to and including the size makes a trailing dot an error: "41." leaves an empty last
  // piece, which is refused below. After a proper last piece, start is already past the size.
  while (start <= text.size()) {
    std::size_t end = text.find('.', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view hex = text.substr(start, end - start);
    // Two digits are a character, four are character 0 with its scan code; no key is longer.
    if (hex.empty() || hex.size() % 2 != 0 || hex.size() > 4) return std::nullopt;
    std::string key;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
      unsigned value = 0;
      const auto [p, error] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
      // from_chars stops without an error at the first character that is no hex digit, so for "4g"
      // only the end pointer shows the fault.
      if (error != std::errc() || p != hex.data() + i + 2) return std::nullopt;
      key += static_cast<char>(value);
    }
    keys.push_back(std::move(key));
    start = end + 1;
  }
  return keys;
}

EnvironmentEntries hand_off_environment(const HandOff& h) {
  EnvironmentEntries entries = {
      {"VPC_CLOCK_NS", std::to_string(h.clock_ns)},
      {"VPC_RUN_START_NS", std::to_string(h.run_start_ns)},
      {"VPC_SCRIPT_LINE", std::to_string(h.script_line)},
      {"VPC_SCRIPT_STARTED_NS", std::to_string(h.script_started_ns)},
      {"VPC_KEYS", encode_keys(h.keys)},
      {"VPC_HANDOFF", h.hand_back_file},
  };
  return entries;
}

std::optional<HandOff> hand_off_from(const std::function<const char*(const char*)>& get) {
  const char* clock = get("VPC_CLOCK_NS");
  // This variable alone decides whether there is a hand-off; without it the others are not looked
  // at.
  if (clock == nullptr) return std::nullopt;
  auto text = [&](const char* name) -> std::string {
    const char* value = get(name);
    return value == nullptr ? std::string() : std::string(value);
  };
  auto bad = [](const char* name) { return std::runtime_error(std::string("malformed hand-off setting ") + name); };
  HandOff h;
  const auto clock_ns = parse_int<int64_t>(clock);
  if (!clock_ns || !clock_can_hold(*clock_ns)) throw bad("VPC_CLOCK_NS");
  h.clock_ns = *clock_ns;
  const auto run_start = parse_int<int64_t>(text("VPC_RUN_START_NS"));
  h.run_start_ns = run_start ? *run_start : h.clock_ns;
  // The headless time limit counts from this start, so it may not lie after the present clock.
  if (!clock_can_hold(h.run_start_ns) || h.run_start_ns > h.clock_ns) throw bad("VPC_RUN_START_NS");
  if (const std::string line = text("VPC_SCRIPT_LINE"); !line.empty()) {
    const auto value = parse_int<int>(line);
    if (!value) throw bad("VPC_SCRIPT_LINE");
    h.script_line = *value;
  }
  if (const std::string started = text("VPC_SCRIPT_STARTED_NS"); !started.empty()) {
    const auto value = parse_int<int64_t>(started);
    // -1 is the value a HandOff starts with, so it passes without the clock's range check.
    if (!value || (*value != -1 && !clock_can_hold(*value))) throw bad("VPC_SCRIPT_STARTED_NS");
    h.script_started_ns = *value;
  }
  const auto keys = decode_keys(text("VPC_KEYS"));
  if (!keys) throw bad("VPC_KEYS");
  h.keys = *keys;
  h.hand_back_file = text("VPC_HANDOFF");
  return h;
}

void write_hand_back(const std::filesystem::path& file, const HandBack& h) {
  // Through a temporary file, so that a parent never reads half of one. It is made anew, never
  // through a link or over a file someone else put there.
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  std::ostringstream out;
  out << "clock_ns=" << h.clock_ns << '\n'
      << "script_line=" << h.script_line << '\n'
      << "script_started_ns=" << h.script_started_ns << '\n'
      << "keys=" << encode_keys(h.keys) << '\n'
      << "run_ended=" << (h.run_ended ? 1 : 0) << '\n'
      << "status=" << h.status << '\n';
  const std::string text = out.str();
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  // Nothing is reported to the caller: the parent finds no hand-back file and treats it as none
  // given. The same holds for a failed write below.
  if (fd < 0) return;
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    // A signal may interrupt the write before any byte is moved; that is tried again, while any
    // other failure leaves done short of the size.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  // close() stands first so that the descriptor is closed even after a short write, and its own
  // failure also counts as not written.
  const bool written = ::close(fd) == 0 && done == text.size();
  std::error_code ignored;
  // The temporary lies in the same directory, so the rename puts the complete text in place in one
  // step.
  if (written) std::filesystem::rename(temporary, file, ignored);
  else std::filesystem::remove(temporary, ignored);
}

std::optional<HandBack> read_hand_back(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::map<std::string, std::string> fields;
  std::string line;
  while (std::getline(in, line)) {
    const auto equals = line.find('=');
    // Lines may come in any order, unknown names do no harm, and of two lines with one name the
    // later counts.
    if (equals != std::string::npos) fields[line.substr(0, equals)] = line.substr(equals + 1);
  }
  const auto clock = parse_int<int64_t>(fields["clock_ns"]);
  const auto script_line = parse_int<int>(fields["script_line"]);
  const auto started = parse_int<int64_t>(fields["script_started_ns"]);
  // A missing number field reads as "" and spoils the hand-back, but empty keys are valid and mean
  // that no key was left.
  const auto keys = decode_keys(fields["keys"]);
  const auto run_ended = parse_int<int>(fields["run_ended"]);
  const auto status = parse_int<int>(fields["status"]);
  if (!clock || !script_line || !started || !keys || !run_ended || !status) return std::nullopt;
  if (!clock_can_hold(*clock) || (*started != -1 && !clock_can_hold(*started))) return std::nullopt;
  return HandBack{*clock, *script_line, *started, *keys, *run_ended != 0, *status};
}

}  // namespace vpc
