// The main program: an endless loop of games on the built-in board. Every variable is cleared
// before every game; the program ends only at Esc during play and at a "N" answer.
#include "bruvio/gioco.h"
#include "bruvio/procedures.h"
#include "platform/pc.h"
#include "shared/builtin_board.h"

namespace bruvio {

void BRUVIO() {
  // The later build's busy-waits were written for a fast machine; the earlier build has none.
  vpc::run_on(earlier_build() ? vpc::Processor::Slow : vpc::Processor::Fast);
  for (;;) {
    M = Module1{};
    PRESENTA(M.TOPO_s, M.DTO_s, M.UU_i, M.GE_i, M.EXTR_i);
    shared::LETTURA(M.BASE_s, M.VAR_s, M.XX_f, M.YY_f, M.UU_i);
    GIOCO(M.VAR_s, M.XX_f, M.YY_f, M.SCORE_i, M.PUNTI_i, M.UU_i, M.GE_i, M.EXTR_i, M.SOU_i);
    if (M.SCORE_i < M.PUNTI_i) {
      SELEZ(M.PUNTI_i, M.NOME_s, M.SCORE_s, M.SOU_i);
    } else {
      RIGIOCA(M.SOU_i, M.GI_s);
    }
  }
}

}  // namespace bruvio
