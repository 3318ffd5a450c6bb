// Temporary copies of the three built game directories, removed with the object, so that a
// measurement writes no file into the build.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "bench/pace_figures.h"

namespace bench {

class GameCopies {
 public:
  GameCopies() {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "bruvio_pace_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary directory");
    root_ = pattern;
    dirs_ = {copy(PACE_GAME_DIRS_72, "ed72"), copy(PACE_GAME_DIRS_35, "ed35"), copy(PACE_GAME_DIRS_FIRST, "first")};
  }
  ~GameCopies() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  GameCopies(const GameCopies&) = delete;
  GameCopies& operator=(const GameCopies&) = delete;

  const GameDirectories& dirs() const { return dirs_; }
  // False when a game directory is not built.
  static bool built() {
    return std::filesystem::exists(std::filesystem::path(PACE_GAME_DIRS_72) / "schema.dt") &&
           std::filesystem::exists(std::filesystem::path(PACE_GAME_DIRS_35) / "score.max") &&
           std::filesystem::exists(std::filesystem::path(PACE_GAME_DIRS_FIRST) / "score.max");
  }

 private:
  std::filesystem::path copy(const std::filesystem::path& built, const char* name) const {
    if (!std::filesystem::exists(built))
      throw std::runtime_error("the game directory " + built.string() + " is not built");
    const std::filesystem::path to = root_ / name;
    std::filesystem::copy(built, to, std::filesystem::copy_options::recursive);
    return to;
  }

  std::filesystem::path root_;
  GameDirectories dirs_;
};

}  // namespace bench
