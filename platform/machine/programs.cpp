#include "platform/machine/programs.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/files/file_cache.h"
#include "platform/files/filesystem.h"
#include "platform/machine/error.h"
#include "platform/machine/handoff.h"
#include "platform/machine/machine.h"
#include "platform/pc.h"
#include "platform/screen/cp437.h"

extern char** environ;

namespace vpc {
namespace {

bool is_program(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

std::vector<std::string> words_of(std::string_view command) {
  std::vector<std::string> words;
  std::string word;
  for (char c : command) {
    if (c == ' ' || c == '\t') {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// Argument and environment vectors for exec, kept alive by their owner.
struct ExecVectors {
  std::vector<std::string> strings_argv, strings_env;
  std::vector<char*> argv, env;
};

ExecVectors exec_vectors(const std::filesystem::path& program, const std::vector<std::string>& words,
                         const HandOff& hand_off) {
  ExecVectors v;
  v.strings_argv.push_back(program.string());
  for (std::size_t i = 1; i < words.size(); ++i) v.strings_argv.push_back(utf8_from_cp437(words[i]));
  const EnvironmentEntries entries = hand_off_environment(hand_off);
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry(*e);
    bool replaced = false;
    for (const auto& [name, value] : entries) replaced = replaced || entry.rfind(name + "=", 0) == 0;
    if (!replaced) v.strings_env.push_back(entry);
  }
  for (const auto& [name, value] : entries) v.strings_env.push_back(name + "=" + value);
  for (std::string& s : v.strings_argv) v.argv.push_back(s.data());
  for (std::string& s : v.strings_env) v.env.push_back(s.data());
  v.argv.push_back(nullptr);
  v.env.push_back(nullptr);
  return v;
}

// The hand-back file lies in a directory of its own that only this user may enter, so that no
// one else can put a file or a link where the child writes it. It is made in the host's
// temporary directory, or in /tmp when TMPDIR names none that can take it; empty when neither
// can (the child then runs without handing back).
std::filesystem::path hand_back_directory() {
  std::error_code ec;
  const std::filesystem::path preferred = std::filesystem::temp_directory_path(ec);
  for (const std::filesystem::path& base :
       {ec ? std::filesystem::path("/tmp") : preferred, std::filesystem::path("/tmp")}) {
    std::string pattern = (base / "vpc-handback-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) return pattern;
  }
  return {};
}

// Starts the program as a child that ends when this process ends, however it ends (a child left
// behind would keep its window on the screen with nobody waiting for it). 0 when it cannot start.
pid_t start_child_process(ExecVectors& v) {
  const pid_t parent = ::getpid();
  const pid_t child = ::fork();
  if (child != 0) return child < 0 ? 0 : child;
  // In the child: only calls that are safe between fork and exec.
  ::prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (::getppid() != parent) ::_exit(127);  // the parent ended before the line above
  ::execve(v.argv[0], v.argv.data(), v.env.data());
  ::_exit(127);
}

}  // namespace

std::optional<std::filesystem::path> find_program(std::string_view dos_name) {
  if (auto path = find_file(dos_name); path && is_program(*path)) return std::filesystem::absolute(*path);
  const std::size_t dot = dos_name.rfind('.');
  if (dot != std::string_view::npos && dot > 0)
    if (auto path = find_file(dos_name.substr(0, dot)); path && is_program(*path))
      return std::filesystem::absolute(*path);
  return std::nullopt;
}

void run_and_wait(std::string_view dos_command) {
  Machine& machine = Machine::current();
  machine.charge(Cost::ProgramStart);
  const std::vector<std::string> words = words_of(dos_command);
  if (words.empty()) return;
  const auto program = find_program(words[0]);
  if (!program) return;  // the outcome is not reported: the program goes on

  HandOff hand_off = machine.start_child();
  const std::filesystem::path hand_back_dir = hand_back_directory();
  const std::filesystem::path hand_back_file = hand_back_dir.empty() ? "" : hand_back_dir / "hand-back";
  hand_off.hand_back_file = hand_back_file.string();
  ExecVectors v = exec_vectors(*program, words, hand_off);
  std::fflush(nullptr);
  if (const pid_t child = start_child_process(v); child != 0) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
  }
  const std::optional<HandBack> hand_back = hand_back_file.empty() ? std::nullopt : read_hand_back(hand_back_file);
  std::error_code ignored;
  if (!hand_back_dir.empty()) std::filesystem::remove_all(hand_back_dir, ignored);
  forget_cached_files();  // the other program may have changed any file
  machine.child_ended(hand_back);
}

void replace_program(std::string_view dos_name) {
  Machine& machine = Machine::current();
  machine.charge(Cost::ProgramStart);
  const auto program = find_program(dos_name);
  if (!program) fail(msg::kFileNotFound, dos_name);
  const HandOff hand_off = machine.prepare_replacement();
  ExecVectors v = exec_vectors(*program, {std::string(dos_name)}, hand_off);
  std::fflush(nullptr);
  ::execve(v.argv[0], v.argv.data(), v.env.data());
  fail(msg::kFileNotFound, dos_name);
}

}  // namespace vpc
