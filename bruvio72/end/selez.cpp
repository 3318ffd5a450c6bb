// The high-score table: the eight best, the newcomer's name, the sort, the rewritten
// "score.max", then the play-again question.
#include "bruvio72/front/rules.h"
#include "bruvio72/front/screens.h"
#include "bruvio72/procedures.h"
#include "platform/pc.h"
#include "shared/loop_work.h"
#include "shared/small_files.h"
#include "shared/text_screen.h"

namespace bruvio72 {

namespace {

using shared::print_at;
using shared::print_place;

void draw_ground() {
  shared::score_backdrop(vpc::Mode::Vga320);
  for (const int y : {16, 56, 96, 136}) {
    const auto y_i = static_cast<int16_t>(y);
    VISGRAF(3, y_i, 6000, 1, "brpres.grf");
    VISGRAF(276, y_i, 6000, 1, "brpres.grf");
  }
  shared::score_panel();
}

}  // namespace

// Places 1 to 8 hold the table and place 9 the newcomer, who joins the eight shown only through
// the sort. The file is read before the name is asked and rewritten after the sort, so an
// abandoned name entry returns before anything is written.
void SELEZ(int16_t& PUNTI_i, ScoreColumn& NOME_s, ScoreColumn& SCORE_s, int16_t& SOU_i) {
  draw_ground();

  vpc::color(85);
  shared::read_score_file(NOME_s, SCORE_s);
  for (int N = 1; N <= 8; ++N) print_place(N, NOME_s[N], SCORE_s[N]);

  NameEntry entry;
  if (!shared::enter_name(entry, shared::EscapeKey::Leaves)) {
    M.RESE_i = 1;
    REGRESET(M.RESE_i, M.BEP2_i);
    return;
  }
  print_at(shared::kNameFieldRow, kNameFieldColumn + entry.L_i, ".");
  NOME_s[9] = entry.SOM_s;
  SCORE_s[9] = vpc::str(PUNTI_i);

  shared::charge_table_sort();
  sort_table(NOME_s, SCORE_s);

  vpc::color(85);
  shared::write_score_file(NOME_s, SCORE_s);
  for (int N = 1; N <= 8; ++N) {
    // Rows 6 to 13 are blanked first, so a shorter name leaves no letters of the one printed there
    // before.
    print_at(N + 5, 8, std::string(26, ' '));
    print_place(N, NOME_s[N], SCORE_s[N]);
  }

  vpc::color(15);
  print_at(18, 10, std::string(21, ' '));
  print_at(19, 11, "Giochi ancora(S/N)?:");
  print_at(20, 10, std::string(21, ' '));
  CORNICE(73, 137, 246, 158, 2, 6, 14, 8);

  for (;;) {
    // Only "S" ends this loop; for "N" the helper calls farewell_screen, and other keys just lead
    // to the next wait.
    if (play_again_answer(vpc::wait_key(), Farewell::AfterTable, SOU_i)) return;
  }
}

// What follows a game: the table, the play-again question, or neither.
EndOfGame end_of_game_choice(int16_t SCORE_i, int16_t PUNTI_i, int16_t RESE_i) {
  // The comparison is strict: with SCORE_i at 500, 501 points open the table and 500 lead to the
  // question. A nonzero RESE_i skips both.
  if (SCORE_i < PUNTI_i && RESE_i == 0) return EndOfGame::Table;
  if (RESE_i == 0) return EndOfGame::Question;
  return EndOfGame::Neither;
}

}  // namespace bruvio72
