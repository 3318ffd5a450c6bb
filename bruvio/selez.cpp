// The high-score table of the first edition: the eight best, the newcomer's name, the sort,
// the rewritten "score.max", then the play-again question.
#include <array>
#include <string>

#include "bruvio/gioco.h"
#include "bruvio/procedures.h"
#include "platform/pc.h"
#include "shared/score_table.h"
#include "shared/small_files.h"

namespace bruvio {

namespace {

constexpr int kNameRow = 20;

int row_colour(int N) {
  if (N == 1) return 14;
  if (N <= 3) return 10;
  return 11;
}

void draw_ground(std::span<const uint16_t> TOPO_i) {
  vpc::cls();
  vpc::screen(vpc::Mode::Ega320);
  vpc::color(6);
  const std::string run(40, '\xdb');
  for (int i = 1; i <= 25; ++i) vpc::print(run);
  for (int y = 10; y <= 200; y += 40) {
    paste(TOPO_i, 3, y);
    paste(TOPO_i, 276, y);
  }
  vpc::color(0);
  const std::string panel(28, '\xdb');
  for (int row = 3; row <= 21; ++row)
    if (row != 15 && row != 16) print_at(row, 7, panel);
  vpc::color(14);
  print_at(4, 13, "Primi otto posti:");
  print_at(18, 9, " Inserisci il tuo nome: ");
  print_at(kNameRow, shared::kNameFieldColumn, "...........");
}

// The name entry; Esc is a key like any other outside the accepted range.
void enter_name(shared::NameEntry& entry) {
  vpc::color(14);
  for (;;) {
    print_at(kNameRow, shared::kNameFieldColumn + entry.L_i, "_");
    const shared::NameKeyEffect effect = shared::name_entry_key(entry, vpc::wait_key());
    if (effect.action == shared::NameAction::Accept) return;
    if (effect.action == shared::NameAction::Typed || effect.action == shared::NameAction::Erased)
      print_at(kNameRow, effect.column, std::string(1, effect.shown));
  }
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
  enter_name(entry);
  print_at(kNameRow, shared::kNameFieldColumn + entry.L_i, ".");
  NOME_s[9] = entry.SOM_s;
  SCORE_s[9] = vpc::str(PUNTI_i);

  shared::sort_table(NOME_s, SCORE_s);

  shared::write_score_file(NOME_s, SCORE_s);
  for (int N = 1; N <= 8; ++N) {
    print_at(N + 5, 8, std::string(26, ' '));
    shared::print_place(N, NOME_s[N], SCORE_s[N], row_colour(N));
  }

  vpc::color(15);
  print_at(18, 8, " \xdb" + std::string(22, '\xdf') + "\xdb ");
  print_at(19, 8, " \xdb Giochi ancora(S/N)?: \xdb ");
  print_at(20, 8, " \xdb" + std::string(22, '\xdc') + "\xdb ");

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
