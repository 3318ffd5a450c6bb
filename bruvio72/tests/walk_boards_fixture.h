// Tests that play in a copy of the built game directory of edition 7.2, so that whatever a
// game writes stays out of it. The copy is kept when a test fails, with the screens it wrote.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/tests/temp_dir_fixture.h"

namespace bruvio72::walk {

template <class Base = ::testing::Test>
class InGameDirCopy : public Base {
 protected:
  static void SetUpTestSuite() {
    namespace fs = std::filesystem;
    if (!fs::exists(fs::path(BRUVIO72_GAME_DIR) / "schema.dt")) return;
    game_dir_ = vpc::testing::make_temporary_directory("walk_boards");
    fs::copy(BRUVIO72_GAME_DIR, game_dir_, fs::copy_options::recursive);
    // As old as the built files, as installed files are: what the machine keeps in memory
    // while unchanged is used, as in a real game directory.
    for (const auto& file : fs::directory_iterator(BRUVIO72_GAME_DIR))
      fs::last_write_time(game_dir_ / file.path().filename(), fs::last_write_time(file.path()));
    for (const char* fresh : {"ritmo2", "rese.tmp", "schemi.tip"}) fs::remove(game_dir_ / fresh);
  }
  static void TearDownTestSuite() {
    if (!failed_ && !game_dir_.empty()) std::filesystem::remove_all(game_dir_);
  }
  void SetUp() override {
    if (game_dir_.empty()) GTEST_SKIP() << "the game directory is not built";
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(game_dir_);
  }
  void TearDown() override {
    if (!previous_.empty()) std::filesystem::current_path(previous_);
    if (this->HasFailure()) failed_ = true;
  }

  static inline std::filesystem::path game_dir_;
  static inline bool failed_ = false;
  std::filesystem::path previous_;
};

}  // namespace bruvio72::walk
