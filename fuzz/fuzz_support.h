// What the fuzz targets share: a headless machine in a private directory, the fuzz input put in
// a file there, and the run-time errors a damaged file may give.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/error.h"
#include "platform/machine.h"

namespace fuzz {

// The input as text.
inline std::string text_of(const uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// A headless machine whose current directory is a private one of its own. Its clock only runs
// forward: once it reaches the headless time limit the run ends, and a new machine takes over.
class HeadlessMachine {
 public:
  HeadlessMachine() {
    // In memory where the host offers it: a disk's file system flushes each rewritten file.
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / "vpc-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    directory_ = pattern;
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
    } catch (const vpc::ProgramEnd&) {
      start();
    }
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
