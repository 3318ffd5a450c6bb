// The commands and the saved games under test: the play fixture with a floor board, the tones
// heard, and the typing of answer keys.
#pragma once

#include <string>
#include <vector>

#include "bruvio72/tests/play_helpers.h"
#include "bruvio72/tests/play_state.h"
#include "platform/keyboard/keyboard.h"
#include "platform/machine/machine.h"
#include "platform/sound/speaker.h"

namespace bruvio72::testing {

class SavesTest : public NeedsTest {
 protected:
  void SetUp() override {
    NeedsTest::SetUp();
    fresh_game();
  }

  // A new game's state on a floor board 1, the play screen blank, the sound on.
  void fresh_game() {
    M = Module72{};
    M.FILESCHE_s[1] = "schema";
    set_board_number(1);
    set_unlocked_boards(1);
    set_frame_theme(1);
    set_slot("1");
    for (int n = 1; n <= 51; ++n) M.FIGURE_s[n] = std::string(kFigureNames[n]);
    floor_board();
    vpc::screen(vpc::Mode::Ega640);
    vpc::Machine::current().keyboard().clear();
    game_ = std::make_unique<Gioco>(M.AXX_i, M.AYY_i, M.SCORE_i, M.PUNTI_i, M.GE_i);
  }

  static void type(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) vpc::Machine::current().keyboard().type(key);
  }

  // The frequencies of the sounds played from now on, read by heard().
  void listen() { heard_from_ = vpc::Machine::current().speaker().timeline().size(); }
  std::vector<int> heard() const {
    const auto& timeline = vpc::Machine::current().speaker().timeline();
    std::vector<int> hertz;
    for (std::size_t n = heard_from_; n < timeline.size(); ++n)
      hertz.push_back(static_cast<int>(timeline[n].frequency_hz));
    return hertz;
  }

  std::size_t heard_from_ = 0;
};

}  // namespace bruvio72::testing
