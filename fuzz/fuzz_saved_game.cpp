// Edition 7.2's saved game: the three files of slot 1 loaded together as resuming does, the
// menu's thumbnail, the set-up's saved-game file, then the play screen with the saved overview
// and a few passes of play from the saved places. The input is the three files, "salva1.dt",
// "salva1.grh" and "parti1.grh" (see fuzz::files_of).
#include <cstddef>
#include <cstdint>

#include "bruvio72/front/rules.h"
#include "bruvio72/module.h"
#include "bruvio72/play/gioco.h"
#include "bruvio72/procedures.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static fuzz::HeadlessMachine machine(GAME_DIR_72);
  const std::vector<std::string> files = fuzz::files_of(data, size, 3);
  fuzz::HeadlessMachine::put_file("salva1.dt", files[0]);
  fuzz::HeadlessMachine::put_file("salva1.grh", files[1]);
  fuzz::HeadlessMachine::put_file("parti1.grh", files[2]);
  machine.run([] {
    using namespace bruvio72;
    M = Module72{};
    vpc::screen(vpc::Mode::Ega640);
    VISGRAF(92, static_cast<int16_t>(slot_row_y(1) - 18), 6000, 1, "parti1.grh");
    M.SALVATA_i = 1;
    M.SCHEMI_i = 1;
    M.LIVE_s = "1";
    M.GE_i = 2;
    Gioco g(M.AXX_i, M.AYY_i, M.SCORE_i, M.PUNTI_i, M.GE_i);
    set_up(g);
    vpc::Machine::current().keyboard().clear();
    fuzz::type_keys({"M", "P", "K", "H"});  // arrows, by their last character
    for (int n = 0; n < 5; ++n)
      if (pass(g) == Flow::Leave) break;
  });
  return 0;
}
