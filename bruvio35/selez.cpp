// The high-score table after a game that beat the eighth place: the eight best, the newcomer's
// name (no way out but a name), the sort, the rewritten "score.max", then the question.
#include <string>
#include <vector>

#include "bruvio35/procedures.h"
#include "platform/pc.h"
#include "shared/farewell.h"
#include "shared/loop_work.h"
#include "shared/score_table.h"
#include "shared/small_files.h"
#include "shared/text_screen.h"

namespace bruvio35 {

namespace {

using shared::print_at;

void draw_ground(const std::vector<uint16_t>& TOPO) {
  shared::score_backdrop(vpc::Mode::Vga320);
  for (const int y : {16, 56, 96, 136}) {
    vpc::put_block(3, y, TOPO, vpc::PutAction::Pset);
    vpc::put_block(276, y, TOPO, vpc::PutAction::Pset);
  }
  shared::score_panel();
}

}  // namespace

void SELEZ(int16_t& PUNTI_i, ScoreColumn& NOME_s, ScoreColumn& SCORE_s, int16_t& SOU_i, int16_t& SBL_i) {
  std::vector<uint16_t> TOPO(6000);
  vpc::bload("brpres.grf", TOPO);
  draw_ground(TOPO);

  vpc::color(85);
  shared::read_score_file(NOME_s, SCORE_s);
  for (int N = 1; N <= 8; ++N) shared::print_place(N, NOME_s[N], SCORE_s[N]);

  // No way out but a name: Esc is one more ignored key.
  shared::NameEntry entry;
  shared::enter_name(entry, shared::EscapeKey::Ignored);
  print_at(shared::kNameFieldRow, shared::kNameFieldColumn + entry.L_i, ".");
  NOME_s[9] = entry.SOM_s;
  SCORE_s[9] = vpc::str(PUNTI_i);
  shared::charge_table_sort();
  shared::sort_table(NOME_s, SCORE_s);

  vpc::color(85);
  shared::write_score_file(NOME_s, SCORE_s);
  for (int N = 1; N <= 8; ++N) {
    print_at(N + 5, 8, std::string(26, ' '));
    shared::print_place(N, NOME_s[N], SCORE_s[N]);
  }

  shared::play_again_box();

  // The table's own question: it waits for each key, and a card's closing tune plays whatever the
  // sound flag (RIGIOCA polls, plays it only with the sound on, and renames in its own order).
  for (;;) {
    if (answer_play_again(vpc::wait_key(), SBL_i > 0, rename_back_after_game, shared::Farewell::AfterTable, SOU_i))
      return;
  }
}

}  // namespace bruvio35
