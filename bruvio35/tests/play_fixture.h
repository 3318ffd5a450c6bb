// A headless machine in a fresh directory holding the shipped play pictures and high scores,
// a game's locals over the module's board, and helpers to set up small scenes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bruvio35/gioco.h"
#include "bruvio35/procedures.h"
#include "platform/machine.h"
#include "platform/pc.h"
#include "platform/png.h"
#include "platform/screen.h"
#include "platform/tests/screen_text.h"
#include "platform/tests/temp_dir_fixture.h"

namespace bruvio35::testing {

class PlayTest : public vpc::testing::InTemporaryDirectory {
 protected:
  void SetUp() override {
    InTemporaryDirectory::SetUp();
    namespace fs = std::filesystem;
    const fs::path shipped = BRUVIO35_GAME_DIR;
    for (const auto& e : fs::directory_iterator(shipped))
      if (e.path().extension() == ".grh" || e.path().filename() == "score.max")
        fs::copy_file(e.path(), directory_ / e.path().filename());
    M = Module35{};
    M.BEP_i = -30;
    M.UU_i = 350;
    M.SOU_i = 1;  // silent: the tests need no speaker
    walls_board();
    for (int n = 1; n <= 8; ++n) {
      M.XX_f[n] = shared::kRowSteps[n - 1];
      M.YY_f[n] = shared::kColumnSteps[n - 1];
    }
    vpc::screen(vpc::Mode::Ega640);
    new_game();
  }

  // A game's locals with the set-up's starting values and pictures, the play window drawn once.
  void new_game() {
    game_ = std::make_unique<Gioco>(M.VAR_s, M.XX_f, M.YY_f, M.SCORE_i, M.PUNTI_i, M.UU_i, M.GE_i,
                                    M.EXTR_i, M.SOU_i, M.SBL_i);
    load_pictures(game());
    Gioco& g = game();
    g.SOUN_s = "O4L50aeP50aeP50aeP50aeP50gdP10gd";
    g.SOB_s = "O0L50gfedcba";
    g.PARO_s = "Stitico !! Mangia frutta o verdura!!!                 ";
    g.ZPOSI_f = 0.1075f;
    g.ZPOSI2_f = 0.1095f;
    g.J_i = 96;
    g.K_i = 16;
    g.KK_i = 3;
    g.MAM_i = 1950;
    g.FH_i = 40;
    g.CONTR_i = 1;
  }

  // Every cell a wall.
  static void walls_board() {
    for (int x = 0; x <= shared::kBoardColumns; ++x)
      for (int y = 0; y <= shared::kBoardRows; ++y) M.VAR_s[x][y] = "1";
  }
  // Floor from column `first` to `last` of `row`.
  static void corridor(int row, int first, int last) {
    for (int x = first; x <= last; ++x) M.VAR_s[x][row] = " ";
  }

  // The hero's cell and probes as the end of a full pass leaves them, on the window as drawn.
  void redraw_and_capture() {
    redraw_play_window(game());
    step_probes_and_cell(game());
  }

  std::string text_row(int row) const { return vpc::testing::screen_cells(row, 1, 80); }

  // A screenshot beside the test binary, for looking at.
  void shot(const std::string& name) const {
    const auto folder = previous_ / "play_shots";
    std::filesystem::create_directories(folder);
    vpc::write_png(vpc::Machine::current().screen().render(true), folder / name);
  }

  Gioco& game() { return *game_; }
  std::unique_ptr<Gioco> game_;
};

}  // namespace bruvio35::testing
