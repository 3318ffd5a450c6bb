// The main program: the processor menu once, then games for ever; between games a reset
// after every game that scored, reading back the little that must survive.
#include "bruvio35/procedures.h"
#include "platform/pc.h"
#include "shared/small_files.h"

namespace bruvio35 {

namespace {

// After a scored game: everything afresh, then the replay file and the processor choice.
void reset_between_games() {
  M = Module35{};
  if (vpc::file_exists(shared::kReplayFile)) {
    const shared::ReplayTexts replay = shared::read_replay_texts();
    M.RESE_s = replay.RESE_s;
    M.BEP2_s = replay.BEP2_s;
    M.RESE_i = shared::text_value(M.RESE_s);
    M.BEP2_i = shared::text_value(M.BEP2_s);
  }
  M.PROCE_s = shared::read_processor_text();
  M.SBL_i = shared::text_value(M.SUONO_s);
  M.PROC_i = shared::text_value(M.PROCE_s);
  M.BEP_i = M.PROC_i;
  if (M.PROC_i == 0) M.BEP_i = -30;
  if (M.PROC_i == 1) M.BEP_i = 600;
  shared::run_on_machine_of(M.BEP2_i);
}

}  // namespace

void BRUVIO35() {
  PROCESS(M.BEP_i);
  shared::run_on_machine_of(M.BEP2_i);
  for (;;) {
    // Without a reset nothing is read: LETTURA builds from the table's first row anyway.
    if (M.PUNTI_i != 0) reset_between_games();
    PRESENTA(M.TOPO_s, M.DTO_s, M.UU_i, M.GE_i, M.EXTR_i, M.SBL_i);
    LETTURA(M.BASE_s, M.VAR_s, M.XX_f, M.YY_f, M.UU_i);
    GIOCO(M.VAR_s, M.XX_f, M.YY_f, M.SCORE_i, M.PUNTI_i, M.UU_i, M.GE_i, M.EXTR_i, M.SOU_i, M.SBL_i);
    if (M.SCORE_i < M.PUNTI_i) {
      SELEZ(M.PUNTI_i, M.NOME_s, M.SCORE_s, M.SOU_i, M.SBL_i);
    } else if (M.RESE_i == 0) {
      RIGIOCA(M.SOU_i, M.GI_s, M.SBL_i);
    }
  }
}

void FILEZERO() { shared::write_replay_texts("0", "0"); }

void write_replay_record() { shared::write_replay_texts(vpc::str(M.RESE_i), vpc::str(M.BEP2_i)); }

}  // namespace bruvio35
