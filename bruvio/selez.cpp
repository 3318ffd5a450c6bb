// The high-score table of the first edition: the eight best, the newcomer's name, the sort,
// the rewritten "score.max", then the play-again question.
#include <array>
#include <string>

#include "bruvio/gioco.h"
#include "bruvio/procedures.h"
#include "platform/pc.h"
#include "shared/score_table.h"
#include "shared/loop_work.h"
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

// After "N": a cleared text screen, then the end (the earlier build starts "readme" instead).
[[noreturn]] void leave_to_text_mode(bool set_grey) {
  vpc::screen(vpc::Mode::Text);
  vpc::cls();
  if (set_grey) vpc::color(7, 0);
  if (earlier_build()) vpc::replace_program(kOutsideProgram);
  vpc::end_program();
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

void RIGIOCA(int16_t& /*SOU_i*/, std::string& GI_s) {
  vpc::color(12);
  print_at(10, 8, "\xdb" + std::string(23, '\xdf') + "\xdb");
  print_at(11, 8, "\xdb" + std::string(23, ' ') + "\xdb");
  print_at(12, 8, "\xdb" + std::string(23, '\xdc') + "\xdb");
  vpc::color(10);
  print_at(11, 10, "Giochi Ancora (S/N)?:");
  for (;;) {
    GI_s = vpc::inkey();
    if (GI_s == "N" || GI_s == "n") leave_to_text_mode(false);
    if (GI_s == "S" || GI_s == "s") {
      vpc::cls();
      return;
    }
  }
}

}  // namespace bruvio
