// Start-up, the main loop over games, and the small files that carry state between games.
#include "bruvio72/front/rules.h"
#include "bruvio72/procedures.h"
#include "platform/pc.h"
#include "shared/small_files.h"

namespace bruvio72 {

void BRUVIO72() {
  // Start: the processor-speed setup, then the choice it stored.
  vpc::run_and_wait("ritmo2.exe");
  PROCETIP(M.PROC_i);

  for (;;) {
    if (M.PUNTI_i != 0) {
      M = Module72{};
      if (vpc::file_exists(shared::kReplayFile)) {
        const shared::ReplayRecord replay = shared::read_replay_file();
        M.RESE_i = replay.RESE_i;
        M.BEP2_i = replay.BEP2_i;
      }
      PROCETIP(M.PROC_i);
    }
    // Otherwise nothing is reset; the play reads its constant tables afresh anyway.
    M.SALVATA_i = 0;
    PRESENTA(M.BRUVIO_s, M.GE_i);
    if (M.SALVATA_i == 0) LETTURA(M.BASE_s, M.VAR_s);
    GIOCO(M.VAR_s, M.AXX_i, M.AYY_i, M.SCORE_i, M.PUNTI_i, M.GE_i);
    switch (end_of_game_choice(M.SCORE_i, M.PUNTI_i, M.RESE_i)) {
      case EndOfGame::Table: SELEZ(M.PUNTI_i, M.NOME_s, M.SCORE_s, M.SOU_i); break;
      case EndOfGame::Question: RIGIOCA(M.SOU_i, M.GI_s); break;
      case EndOfGame::Neither: break;
    }
  }
}

void PROCETIP(int16_t& PROC_i) {
  PROC_i = shared::read_processor_choice();
  M.BEP_i = PROC_i;
  M.BEP2_i = PROC_i;
  if (PROC_i == 0) M.BEP_i = -30;
  if (PROC_i == 1) M.BEP_i = 600;
  shared::run_on_machine_of(M.BEP2_i);
}

void REGRESET(int16_t& RESE_i, int16_t& BEP2_i) { shared::write_replay_file(RESE_i, BEP2_i); }

void REGSCHEMI() { shared::write_board_choice(M.SCHEMI_i, M.MAMA_i, M.TIMAS_i); }

}  // namespace bruvio72
