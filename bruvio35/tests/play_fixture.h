// A headless machine in a fresh directory holding the shipped play pictures and high scores,
// a game's locals over a board of its own, and helpers to set up small scenes and to reach the
// module state the play reads.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "bruvio35/gioco.h"
#include "bruvio35/procedures.h"
#include "platform/machine/machine.h"
#include "platform/pc.h"
#include "platform/screen/png.h"
#include "platform/screen/screen.h"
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
    speed_factor(-30);
    args_.UU_i = 350;
    args_.SOU_i = 1;  // silent: the tests need no speaker
    walls_board();
    for (int n = 1; n <= 8; ++n) {
      args_.XX_f[n] = shared::kRowSteps[n - 1];
      args_.YY_f[n] = shared::kColumnSteps[n - 1];
    }
    vpc::screen(vpc::Mode::Ega640);
    new_game();
  }
  void TearDown() override {
    game_.reset();
    M = Module35{};
    InTemporaryDirectory::TearDown();
  }

  // A game's locals with the set-up's starting values and pictures, the play window drawn once.
  void new_game() {
    game_ = std::make_unique<Gioco>(args_.VAR_s, args_.XX_f, args_.YY_f, args_.SCORE_i, args_.PUNTI_i, args_.UU_i,
                                    args_.GE_i, args_.EXTR_i, args_.SOU_i, args_.SBL_i);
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

  // The board the game plays on, a cell at a time.
  const std::string& at(int column, int row) const { return shared::cell(args_.VAR_s, column, row); }
  void put(int column, int row, std::string_view code) { shared::set_cell(args_.VAR_s, column, row, code); }
  // Every cell a wall.
  void walls_board() {
    for (int x = 0; x <= shared::kBoardColumns; ++x)
      for (int y = 0; y <= shared::kBoardRows; ++y) args_.VAR_s[x][y] = "1";
  }
  // Floor from column `first` to `last` of `row`.
  void corridor(int row, int first, int last) {
    for (int x = first; x <= last; ++x) put(x, row, " ");
  }

  // The module state the play reads besides its arguments: the speed factor (-30 the slow
  // machine, 180 the fast one), the replay flag, the outside player's name.
  static void speed_factor(int16_t BEP) { M.BEP_i = BEP; }
  static int16_t replay_flag() { return M.RESE_i; }
  static void set_replay_flag(int16_t RESE) { M.RESE_i = RESE; }
  static void outside_player(const std::string& name) { M.SCHEDA_s = name; }
  static const std::string& outside_player() { return M.SCHEDA_s; }
  // The sound-off flag and the sound-card choice the next game is given.
  void sound(int16_t SOU, int16_t SBL) {
    args_.SOU_i = SOU;
    args_.SBL_i = SBL;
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

 private:
  // GIOCO's arguments, as the main loop passes them.
  struct Arguments {
    Board VAR_s{};
    DirectionSteps XX_f{}, YY_f{};
    int16_t SCORE_i = 0, PUNTI_i = 0, UU_i = 0, GE_i = 0, EXTR_i = 0, SOU_i = 0, SBL_i = 0;
  };
  Arguments args_;
};

}  // namespace bruvio35::testing
