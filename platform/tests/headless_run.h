// Runs a built program headless in a directory, as a player's run would go: with a script, no
// sound and a fixed clock; and reads back the files it wrote.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace vpc::testing {

// What a headless run is given besides the program and its directory.
struct HeadlessRun {
  std::string script;                // the script file (from the directory); none when empty
  std::string clock;                 // the clock's reading at the start, "YYYY-MM-DD hh:mm:ss"
  std::filesystem::path error_file;  // where the error output goes; the test's own when empty
};

// The exit status of `program` run headless in `directory`; -1 when it did not exit, 126 when
// the directory could not be entered or the error file opened, 127 when it could not start.
inline int run_headless(const std::filesystem::path& program, const std::filesystem::path& directory,
                        const HeadlessRun& run) {
  std::fflush(nullptr);  // nothing buffered is written twice
  const pid_t child = ::fork();
  if (child == 0) {
    if (::chdir(directory.c_str()) != 0) ::_exit(126);
    if (!run.error_file.empty() && std::freopen(run.error_file.c_str(), "w", stderr) == nullptr) ::_exit(126);
    ::setenv("VPC_VIDEO", "headless", 1);
    ::setenv("VPC_AUDIO", "none", 1);
    ::setenv("VPC_CLOCK", run.clock.c_str(), 1);
    if (run.script.empty()) ::unsetenv("VPC_SCRIPT");
    else ::setenv("VPC_SCRIPT", run.script.c_str(), 1);
    ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) return WEXITSTATUS(status);
  return -1;
}

// A file's bytes; empty when it cannot be read.
inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace vpc::testing
