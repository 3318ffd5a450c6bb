// The play-again prompt over the play screen, polled until "S" or "N", and the answer that it
// shares with the high-score table's question.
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
    if (play_again_answer(GI_s, Farewell::AfterPrompt, SOU_i)) return;
  }
}

bool play_again_answer(const std::string& key, Farewell after, int16_t SOU_i) {
  if (key == "N" || key == "n") farewell_screen(after, SOU_i);
  if (key != "S" && key != "s") return false;
  vpc::cls();
  M.RESE_i = 1;
  REGRESET(M.RESE_i, M.BEP2_i);
  return true;
}

}  // namespace bruvio72
