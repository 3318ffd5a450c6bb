// The play-again question over the play screen, polled until "S" or "N".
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
    if (GI_s == "N" || GI_s == "n") {
      if (SBL_i > 0 && SOU_i == 0) {
        FINALE_i();
        run_outside_player(" /q final");
        rename_back_after_prompt();
      }
      shared::farewell_screen(shared::Farewell::AfterPrompt, SOU_i);
    }
    if (GI_s == "S" || GI_s == "s") {
      vpc::cls();
      M.RESE_i = 1;
      write_replay_record();
      return;
    }
  }
}

}  // namespace bruvio35
