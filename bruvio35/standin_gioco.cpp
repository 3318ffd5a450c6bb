// A stand-in for the play of a board until the real one is merged: it shows a line and
// ends the game at once with no points, after a key.
#include "bruvio35/procedures.h"
#include "platform/pc.h"

namespace bruvio35 {

void GIOCO(Board& /*VAR_s*/, DirectionSteps& /*XX_f*/, DirectionSteps& /*YY_f*/, int16_t& SCORE_i,
           int16_t& PUNTI_i, int16_t& /*UU_i*/, int16_t& GE_i, int16_t& /*EXTR_i*/,
           int16_t& /*SOU_i*/, int16_t& /*SBL_i*/) {
  vpc::screen(vpc::Mode::Ega640);
  vpc::cls();
  vpc::locate(12, 30);
  vpc::print("(partita)");
  vpc::wait_key();
  SCORE_i = 0;
  PUNTI_i = 0;
  GE_i = 0;
}

}  // namespace bruvio35
