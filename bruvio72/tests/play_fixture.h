// A headless machine in a fresh directory with small pictures of our own, for tests of the
// play screen, the window and the move.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bruvio72/files/board.h"
#include "bruvio72/play/gioco.h"
#include "bruvio72/procedures.h"
#include "bruvio72/tests/play_state.h"
#include "platform/keyboard/keyboard.h"
#include "platform/machine/machine.h"
#include "platform/pc.h"
#include "platform/screen/picture.h"
#include "platform/tests/temp_dir_fixture.h"

namespace bruvio72::testing {

// The bytes of a picture file holding a solid block of one colour of the 16-colour modes.
inline std::string solid_picture(int width, int height, int colour) {
  const std::vector<uint8_t> colours(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                                     static_cast<uint8_t>(colour));
  constexpr vpc::BlockFormat kFormat = vpc::BlockFormat::sixteen_colours();
  const std::vector<uint8_t> block = vpc::bytes_from_words(vpc::encode_block(width, height, kFormat, colours.data()),
                                                           kFormat.block_bytes(width, height));
  const std::vector<uint8_t> file = vpc::memory_image_file(block);
  return {file.begin(), file.end()};
}

class PlayTest : public vpc::testing::InTemporaryDirectory {
 protected:
  void SetUp() override {
    InTemporaryDirectory::SetUp();
    M = Module72{};
    // Cell pictures in colour 1 (a blocking colour), the blank cell and the hero in colour 0
    // and 2, the overview map in colour 0.
    for (int n = 1; n <= 51; ++n) put_file(std::string(kFigureNames[n]) + ".grh", solid_picture(40, 16, 1));
    put_file("spaz.grh", solid_picture(40, 16, 0));
    for (const char* hero :
         {"dto2", "dtinv", "bbo2", "bbinv", "topo", "t2", "bopo", "b2", "toinv", "t2inv", "boinv", "b2inv"})
      put_file(std::string(hero) + ".grh", solid_picture(40, 16, 0));
    put_file("schema.grh", solid_picture(300, 40, 0));
    std::string scores;
    for (int n = 1; n <= 8; ++n) scores += "\"Anna\",\" " + std::to_string(900 - 100 * n) + "\"\r\n";
    put_file("score.max", scores);
    M.FILESCHE_s[1] = "schema";
    set_board_number(1);
    set_frame_theme(1);
    for (int n = 1; n <= 51; ++n) M.FIGURE_s[n] = std::string(kFigureNames[n]);
    vpc::bload("spaz.grh", std::span<uint16_t>(M.SPAZ_i).subspan(1));
    vpc::screen(vpc::Mode::Ega640);
    game_ = std::make_unique<Gioco>(M.AXX_i, M.AYY_i, M.SCORE_i, M.PUNTI_i, M.GE_i);
  }

  // Every board cell floor.
  static void floor_board() {
    for (int x = 1; x <= kBoardColumns; ++x)
      for (int y = 1; y <= kBoardRows; ++y) put_cell(x, y, " ");
  }

  // An all-floor board with the hero standing where a game starts: pixel (96, 16) of the first
  // page, cell (3, 2).
  static void hero_on_open_floor() {
    floor_board();
    place_hero(96, 16);
    derive_hero_cell();
  }

  Gioco& game() { return *game_; }

  // Draws the play window as the last step of a pass does, with the game's own arguments.
  void draw_window() {
    Gioco& g = game();
    VISUALIZZA(g.M_i, g.G_i, M.J_i, M.K_i, M.HH_i, M.IN_i, g.TELETR_i, g.RITORNO_i, g.CONTR_i, g.VVV_s, g.IMM_i,
               g.DOPPIO_i);
  }

  // Sets a game up on the board as it stands, with the creature far from the window and the
  // generator still, and plays its first pass, which builds the play screen and draws the window.
  Flow start_play() {
    Gioco& g = game();
    set_up(g);
    g.GE_i = 2;
    g.RMOS_i = 100;
    g.CMOS_i = 20;
    set_items_on_board(2000);
    return pass(g);
  }

  // One pass of the play with `key` typed first (none when it is empty).
  Flow pass_with_key(const std::string& key) {
    if (!key.empty()) vpc::Machine::current().keyboard().type(key);
    return pass(game());
  }

  // One move of the hero by the arrow key `key` ("M" right, "K" left, "P" down, "H" up), with
  // the probes sampled from the screen first, as the end of the last pass that moved does.
  Flow move(const std::string& key) {
    step_probes_and_cell(game());
    game().R_s = key;
    return step_move(game());
  }

  std::unique_ptr<Gioco> game_;
};

}  // namespace bruvio72::testing
