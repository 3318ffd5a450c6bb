// A headless machine in a fresh directory holding the shipped pictures of the first edition,
// with a game set up on a board of its own, floor framed by walls, the creature shut in a pocket.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bruvio/gioco.h"
#include "bruvio/module.h"
#include "platform/keyboard/keyboard.h"
#include "platform/pc.h"
#include "platform/screen/screen.h"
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
    fill_board(' ');
    for (int x = 1; x <= kBoardColumns; ++x) {
      put(x, 1, '1');
      put(x, kBoardRows, '1');
    }
    for (int y = 1; y <= kBoardRows; ++y) {
      put(1, y, '1');
      put(kBoardColumns, y, '1');
    }
    for (int f = 1; f <= 8; ++f) {
      args_.XX_f[static_cast<std::size_t>(f)] = shared::kRowSteps[static_cast<std::size_t>(f - 1)];
      args_.YY_f[static_cast<std::size_t>(f)] = shared::kColumnSteps[static_cast<std::size_t>(f - 1)];
    }
    args_.UU_i = 350;
    new_game();
  }
  void TearDown() override {
    game_.reset();
    InTemporaryDirectory::TearDown();
  }

  // A game set up on the board as it stands, the creature shut in far away, the sound off.
  void new_game() {
    game_ = std::make_unique<Gioco>(args_.VAR_s, args_.XX_f, args_.YY_f, args_.SCORE_i, args_.PUNTI_i, args_.UU_i,
                                    args_.GE_i, args_.EXTR_i, args_.SOU_i);
    set_up(g());
    shut_creature_in(150, 30);
    g().SOU_i = 1;  // quiet tests
  }

  // The board the game plays on, a cell at a time.
  char at(int column, int row) const { return cell(args_.VAR_s, column, row); }
  void put(int column, int row, char code) { set_cell(args_.VAR_s, column, row, code); }
  // Every cell of the board the same code.
  void fill_board(char code) {
    args_.VAR_s = Board{};
    for (int x = 1; x <= kBoardColumns; ++x)
      for (int y = 1; y <= kBoardRows; ++y) put(x, y, code);
  }

  Gioco& g() { return *game_; }

  // Walls all round a cell, the creature on it: it never steps and is never drawn.
  void shut_creature_in(int column, int row) {
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) put(column + dx, row + dy, '1');
    put(column, row, ' ');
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

 private:
  // GIOCO's arguments, as the main loop passes them.
  struct Arguments {
    Board VAR_s{};
    DirectionSteps XX_f{}, YY_f{};
    int16_t SCORE_i = 0, PUNTI_i = 0, UU_i = 0, GE_i = 0, EXTR_i = 0, SOU_i = 0;
  };
  Arguments args_;
};

}  // namespace bruvio::testing
