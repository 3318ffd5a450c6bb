// What the fuzz targets share: a headless machine in a private directory, the fuzz input put in
// a file there, and the run-time errors a damaged file may give.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/keyboard/keyboard.h"
#include "platform/machine/error.h"
#include "platform/machine/machine.h"

namespace fuzz {

// The input as text.
inline std::string text_of(const uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// The input cut into `count` files: each but the last after a two-byte little-endian length (cut
// to what is left), the last taking the rest.
inline std::vector<std::string> files_of(const uint8_t* data, std::size_t size, int count) {
  std::vector<std::string> files;
  std::size_t at = 0;
  for (int n = 1; n < count; ++n) {
    std::size_t length = 0;
    if (at + 2 <= size) length = data[at] | static_cast<std::size_t>(data[at + 1]) << 8;
    at = std::min(at + 2, size);
    length = std::min(length, size - at);
    files.emplace_back(reinterpret_cast<const char*>(data + at), length);
    at += length;
  }
  files.emplace_back(reinterpret_cast<const char*>(data + at), size - at);
  return files;
}

// Keys put into the running machine's keyboard, for a procedure that waits for them.
inline void type_keys(std::initializer_list<std::string> keys) {
  for (const std::string& key : keys) vpc::Machine::current().keyboard().type(key);
}

// A headless machine whose current directory is a private one of its own. Its clock only runs
// forward: once it reaches the headless time limit the run ends, and a new machine takes over.
class HeadlessMachine {
 public:
  // `game_dir`: a built game directory whose files the private one starts with.
  explicit HeadlessMachine(const char* game_dir = nullptr) {
    // In memory where the host offers it: a disk's file system flushes each rewritten file.
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / "vpc-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    directory_ = pattern;
    if (game_dir != nullptr) std::filesystem::copy(game_dir, directory_, std::filesystem::copy_options::recursive);
    std::filesystem::current_path(directory_);
    start();
  }
  ~HeadlessMachine() {
    machine_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
  }

  // Runs `body`: a run-time error is the expected answer to a damaged file.
  template <typename Body>
  void run(Body body) {
    try {
      body();
    } catch (const vpc::RuntimeError&) {
    } catch (const vpc::ProgramEnd&) { start(); }
  }

  static void put_file(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
  }

 private:
  void start() {
    machine_.reset();
    vpc::Settings settings;
    settings.headless = true;
    settings.audio = "none";
    settings.clock_start = "2024-03-01 12:00:00";
    machine_ = std::make_unique<vpc::Machine>(settings);
  }

  std::filesystem::path directory_;
  std::unique_ptr<vpc::Machine> machine_;
};

}  // namespace fuzz
