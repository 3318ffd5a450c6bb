// The high-score table of the first edition: the eight best, the newcomer's name, the sort,
// the rewritten "score.max", then its own play-again question.
#include <array>
#include <string>

#include "bruvio/gioco.h"
#include "bruvio/procedures.h"
#include "platform/pc.h"
#include "shared/loop_work.h"
#include "shared/score_table.h"
#include "shared/small_files.h"

namespace bruvio {

namespace {

int row_colour(int N) {
  if (N == 1) return 14;
  if (N <= 3) return 10;
  return 11;
}

void draw_ground(std::span<const uint16_t> TOPO_i) {
  shared::score_backdrop(vpc::Mode::Ega320);
  for (int y = 10; y <= 200; y += 40) {
    paste(TOPO_i, 3, y);
    paste(TOPO_i, 276, y);
  }
  shared::score_panel();
}

}  // namespace

void SELEZ(int16_t& PUNTI_i, ScoreColumn& NOME_s, ScoreColumn& SCORE_s, int16_t& /*SOU_i*/) {
  std::array<uint16_t, 400> TOPO_i{};
  vpc::bload("bbo2.grh", TOPO_i);
  draw_ground(TOPO_i);

  shared::read_score_file(NOME_s, SCORE_s);
  for (int N = 1; N <= 8; ++N) shared::print_place(N, NOME_s[N], SCORE_s[N], row_colour(N));

  shared::NameEntry entry;
  shared::enter_name(entry, shared::EscapeKey::Ignored);  // Esc is a key like any other
  print_at(shared::kNameFieldRow, shared::kNameFieldColumn + entry.L_i, ".");
  NOME_s[9] = entry.SOM_s;
  SCORE_s[9] = vpc::str(PUNTI_i);

  shared::charge_table_sort();
  shared::sort_table(NOME_s, SCORE_s);

  shared::write_score_file(NOME_s, SCORE_s);
  for (int N = 1; N <= 8; ++N) {
    print_at(N + 5, 8, std::string(26, ' '));
    shared::print_place(N, NOME_s[N], SCORE_s[N], row_colour(N));
  }

  shared::play_again_box();

  for (;;) {
    const std::string key = vpc::wait_key();
    if (key == "N" || key == "n") leave_to_text_mode(true);
    if (key == "S" || key == "s") {
      vpc::cls();
      vpc::color(15, 0);
      return;
    }
  }
}

}  // namespace bruvio
