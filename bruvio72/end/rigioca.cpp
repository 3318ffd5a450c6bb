// The play-again prompt over the play screen, polled until "S" or "N".
#include "bruvio72/front/screens.h"
#include "bruvio72/procedures.h"
#include "platform/pc.h"

namespace bruvio72 {

void RIGIOCA(int16_t& SOU_i, std::string& GI_s) {
  const std::string blanks(23, ' ');
  for (const int row : {10, 11, 12}) {
    vpc::locate(row, 9);
    vpc::print(blanks);
  }
  TIPOMAS3(M.TIMAS_i);
  vpc::color(10);
  vpc::locate(11, 10);
  vpc::print("Giochi Ancora (S/N)?:");
  for (;;) {
    GI_s = vpc::inkey();
    if (GI_s == "N" || GI_s == "n") farewell_screen(Farewell::AfterPrompt, SOU_i);
    if (GI_s == "S" || GI_s == "s") {
      vpc::cls();
      M.RESE_i = 1;
      REGRESET(M.RESE_i, M.BEP2_i);
      return;
    }
  }
}

}  // namespace bruvio72
