// Tests that touch files run in a fresh temporary directory: made here, and for the tests of
// the machine's own files also the current directory, with a headless machine to charge the clock.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/machine/error.h"
#include "platform/machine/machine.h"

namespace vpc::testing {

// A new empty directory under the system's temporary directory, its name beginning with `name`.
inline std::filesystem::path make_temporary_directory(const std::string& name) {
  std::string pattern = (std::filesystem::temp_directory_path() / (name + "_XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary directory " + pattern);
  return pattern;
}

// A fixed start of the clock: the games seed their random numbers from it, so a test that ran on
// the host's time of day would draw other numbers at every run.
inline Settings headless_settings() {
  Settings settings;
  settings.headless = true;
  settings.clock_start = "2024-03-01 12:00:00";
  return settings;
}

class InTemporaryDirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    // A table test that starts each case afresh calls SetUp again: the last case's directory goes.
    if (!directory_.empty()) InTemporaryDirectory::TearDown();
    directory_ = make_temporary_directory("vpc_files");
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(directory_);
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(directory_);
    directory_.clear();
  }

  // Host-side access by the name on disk (UTF-8), bypassing the layer under test.
  static void put_file(const std::string& disk_name, const std::string& bytes) {
    std::ofstream(disk_name, std::ios::binary) << bytes;
  }
  static std::string file_bytes(const std::string& disk_name) {
    std::ifstream in(disk_name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static std::vector<std::string> directory_names() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("."))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  Machine machine_{headless_settings()};
  std::filesystem::path directory_;
  std::filesystem::path previous_;
};

// Runs `action` and gives the message of the run-time error it throws ("" when none).
template <typename Action>
std::string error_of(Action&& action) {
  try {
    action();
  } catch (const RuntimeError& error) { return error.what(); }
  return "";
}

}  // namespace vpc::testing
