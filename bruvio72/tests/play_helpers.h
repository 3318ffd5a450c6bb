// For the tests of the items, needs, toilet, creature and generator: the play fixture with the
// pictures these parts paste, a text reader of the screen grid, and scripted random draws.
#pragma once

#include <deque>
#include <string>

#include "bruvio72/play/generator.h"
#include "bruvio72/tests/play_fixture.h"
#include "bruvio72/tests/play_state.h"
#include "platform/machine/machine.h"
#include "platform/screen/screen.h"
#include "platform/tests/screen_text.h"

namespace bruvio72::testing {

// The draw that gives the whole number n of a draw "from low to high".
inline float pick(int n, int low, int high) {
  return (static_cast<float>(n - low) + 0.5f) / static_cast<float>(high - low + 1);
}

class NeedsTest : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    for (const char* name :
         {"cc",    "bb",      "ccinv",   "bcinv",   "mt",      "bt",     "avvel",  "avvelim",  "sfor",  "sforimm",
          "cac1",  "cac2",    "cac1imm", "cac2imm", "ubri",    "ubriim", "ubri2",  "ubri2imm", "mof",   "mofimm",
          "mof2",  "mof2imm", "febbr2",  "febr2im", "febbr",   "febrim", "indi2",  "indi2imm", "indig", "indigim",
          "fred2", "fred2im", "fred",    "fredim",  "most",    "most2",  "vech",   "vech2",    "mort",  "mor2",
          "momor", "vmor",    "sonn",    "brdor",   "brdorma", "brdor2", "brdorm2"})
      put_file(std::string(name) + ".grh", solid_picture(40, 16, 3));
    set_sound_off(true);  // the tests listen to nothing
    set_draw_source([this] {
      if (draws_.empty()) {
        ++unscripted_;
        return 0.5f;
      }
      const float d = draws_.front();
      draws_.pop_front();
      return d;
    });
    Gioco& g = game();
    g.DOPPIO_i = 1;
    g.AXX_i = {0, 0, -1, 0, 1, -1, 1, -1, 1};
    g.AYY_i = {0, 1, 0, -1, 0, -1, -1, 1, 1};
  }
  void TearDown() override {
    set_draw_source({});
    PlayTest::TearDown();
  }

  void script(std::initializer_list<float> draws) { draws_.assign(draws); }

  // The text of row `row` of the screen's grid, from `column` on, `length` characters.
  static std::string text_at(int row, int column, int length) {
    return vpc::testing::screen_cells(row, column, length);
  }
  static std::string row_text(int row) { return text_at(row, 1, 80); }

  std::deque<float> draws_;
  int unscripted_ = 0;
};

}  // namespace bruvio72::testing
