// A headless machine in a fresh directory holding the shipped pictures of the first edition,
// with a game set up on a board of floor framed by walls, the creature shut in a pocket.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bruvio/gioco.h"
#include "bruvio/module.h"
#include "platform/keyboard.h"
#include "platform/pc.h"
#include "platform/screen.h"
#include "platform/tests/temp_dir_fixture.h"

namespace bruvio::testing {

class PlayTest : public vpc::testing::InTemporaryDirectory {
 protected:
  void SetUp() override {
    InTemporaryDirectory::SetUp();
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(BRUVIO_GAME_DIR))
      if (entry.path().extension() != "" || entry.path().filename() == "score.max")
        fs::copy_file(entry.path(), entry.path().filename(), fs::copy_options::overwrite_existing);
    M = Module1{};
    for (int x = 1; x <= kBoardColumns; ++x)
      for (int y = 1; y <= kBoardRows; ++y) {
        const bool border = x == 1 || x == kBoardColumns || y == 1 || y == kBoardRows;
        set_cell(M.VAR_s, x, y, border ? '1' : ' ');
      }
    for (int f = 1; f <= 8; ++f) {
      M.XX_f[static_cast<std::size_t>(f)] = shared::kRowSteps[static_cast<std::size_t>(f - 1)];
      M.YY_f[static_cast<std::size_t>(f)] = shared::kColumnSteps[static_cast<std::size_t>(f - 1)];
    }
    M.UU_i = 350;
    game_ = std::make_unique<Gioco>(M.VAR_s, M.XX_f, M.YY_f, M.SCORE_i, M.PUNTI_i, M.UU_i, M.GE_i, M.EXTR_i,
                                    M.SOU_i);
    set_up(g());
    shut_creature_in(150, 30);
    g().SOU_i = 1;  // quiet tests
  }
  void TearDown() override {
    game_.reset();
    M = Module1{};
    InTemporaryDirectory::TearDown();
  }

  Gioco& g() { return *game_; }

  // Walls all round a cell, the creature on it: it never steps and is never drawn.
  void shut_creature_in(int column, int row) {
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) set_cell(M.VAR_s, column + dx, row + dy, '1');
    set_cell(M.VAR_s, column, row, ' ');
    g().RMOS_i = static_cast<int16_t>(column);
    g().CMOS_i = static_cast<int16_t>(row);
  }

  // Runs passes, each with the key typed first (none for ""), until the game ends or n passes.
  Flow run(const std::string& key, int n) {
    for (int i = 0; i < n; ++i) {
      if (!key.empty()) machine_.keyboard().type(key);
      if (pass(g()) == Flow::Death) return Flow::Death;
    }
    return Flow::EndPass;
  }

  std::string text_row(int row) {
    std::string s;
    const int columns = vpc::screen_mode() == vpc::Mode::Ega640 ? 80 : 40;
    for (int c = 1; c <= columns; ++c) s += static_cast<char>(machine_.screen().char_at(row, c));
    return s;
  }

  static inline const std::string kRight{"\0M", 2}, kLeft{"\0K", 2}, kUp{"\0H", 2}, kDown{"\0P", 2};

  std::unique_ptr<Gioco> game_;
};

}  // namespace bruvio::testing
