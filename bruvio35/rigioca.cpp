// The play-again question over the play screen, polled until "S" or "N", and the answer to it
// that the high-score table's question shares.
#include <string>

#include "bruvio35/procedures.h"
#include "platform/pc.h"
#include "shared/farewell.h"

namespace bruvio35 {

void RIGIOCA(int16_t& SOU_i, std::string& GI_s, int16_t& SBL_i) {
  vpc::color(12);
  vpc::locate(10, 8);
  vpc::print("\xdb" + std::string(23, '\xdf') + "\xdb");
  vpc::locate(11, 8);
  vpc::print("\xdb" + std::string(23, ' ') + "\xdb");
  vpc::locate(12, 8);
  vpc::print("\xdb" + std::string(23, '\xdc') + "\xdb");
  vpc::color(10);
  vpc::locate(11, 10);
  vpc::print("Giochi Ancora (S/N)?:");
  for (;;) {
    GI_s = vpc::inkey();
    if (answer_play_again(GI_s, SBL_i > 0 && SOU_i == 0, rename_back_after_prompt, shared::Farewell::AfterPrompt,
                          SOU_i))
      return;
  }
}

bool answer_play_again(const std::string& key, bool closing_tune, void (*rename_back)(), shared::Farewell farewell,
                       int16_t SOU_i) {
  if (key == "N" || key == "n") {
    if (closing_tune) {
      FINALE_i();
      run_outside_player(" /q final");
      rename_back();
    }
    shared::farewell_screen(farewell, SOU_i);
  }
  if (key == "S" || key == "s") {
    vpc::cls();
    M.RESE_i = 1;
    write_replay_record();
    return true;
  }
  return false;
}

}  // namespace bruvio35
