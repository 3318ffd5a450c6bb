// The high-score table after a game that beat the eighth place: the eight best, the newcomer's
// name (no way out but a name), the sort, the rewritten "score.max", then the question.
#include <string>
#include <vector>

#include "bruvio35/procedures.h"
#include "platform/pc.h"
#include "shared/farewell.h"
#include "shared/score_table.h"
#include "shared/small_files.h"
#include "shared/text_screen.h"

namespace bruvio35 {

namespace {

constexpr int kNameRow = 20;

using shared::print_at;

void draw_ground(const std::vector<uint16_t>& TOPO) {
  vpc::cls();
  vpc::screen(vpc::Mode::Vga320);
  vpc::color(6);
  const std::string run(40, '\xdb');
  for (int i = 1; i <= 25; ++i) vpc::print(run);
  for (const int y : {16, 56, 96, 136}) {
    vpc::put_block(3, y, TOPO, vpc::PutAction::Pset);
    vpc::put_block(276, y, TOPO, vpc::PutAction::Pset);
  }
  vpc::color(0);
  const std::string panel(28, '\xdb');
  for (int row = 3; row <= 21; ++row) {
    if (row == 15 || row == 16) continue;
    print_at(row, 7, panel);
  }
  vpc::color(14);
  print_at(4, 13, "Primi otto posti:");
  print_at(18, 9, " Inserisci il tuo nome: ");
  print_at(kNameRow, shared::kNameFieldColumn, "...........");
}

// The name entry; it ends only with Enter after two characters (Esc is one more ignored key).
shared::NameEntry enter_name() {
  shared::NameEntry entry;
  vpc::color(14);
  for (;;) {
    print_at(kNameRow, shared::kNameFieldColumn + entry.L_i, "_");
    const shared::NameKeyEffect effect = shared::name_entry_key(entry, vpc::wait_key());
    switch (effect.action) {
      case shared::NameAction::Typed:
      case shared::NameAction::Erased:
        print_at(kNameRow, effect.column, std::string(1, effect.shown));
        break;
      case shared::NameAction::Accept:
        return entry;
      case shared::NameAction::Escape:
      case shared::NameAction::Ignored:
        break;
    }
  }
}

}  // namespace

void SELEZ(int16_t& PUNTI_i, ScoreColumn& NOME_s, ScoreColumn& SCORE_s, int16_t& SOU_i,
           int16_t& SBL_i) {
  std::vector<uint16_t> TOPO(6000);
  vpc::bload("brpres.grf", TOPO);
  draw_ground(TOPO);

  vpc::color(85);
  shared::read_score_file(NOME_s, SCORE_s);
  for (int N = 1; N <= 8; ++N) shared::print_place(N, NOME_s[N], SCORE_s[N]);

  const shared::NameEntry entry = enter_name();
  print_at(kNameRow, shared::kNameFieldColumn + entry.L_i, ".");
  NOME_s[9] = entry.SOM_s;
  SCORE_s[9] = vpc::str(PUNTI_i);
  shared::sort_table(NOME_s, SCORE_s);

  vpc::color(85);
  shared::write_score_file(NOME_s, SCORE_s);
  for (int N = 1; N <= 8; ++N) {
    print_at(N + 5, 8, std::string(26, ' '));
    shared::print_place(N, NOME_s[N], SCORE_s[N]);
  }

  vpc::color(15);
  print_at(18, 8, " \xdb" + std::string(22, '\xdf') + "\xdb ");
  print_at(19, 8, " \xdb Giochi ancora(S/N)?: \xdb ");
  print_at(20, 8, " \xdb" + std::string(22, '\xdc') + "\xdb ");

  for (;;) {
    const std::string key = vpc::wait_key();
    if (key == "N" || key == "n") {
      if (SBL_i > 0) {
        FINALE_i();
        run_outside_player(" /q final");
        rename_back_after_game();
      }
      shared::farewell_screen(shared::Farewell::AfterTable, SOU_i);
    }
    if (key == "S" || key == "s") {
      vpc::cls();
      M.RESE_i = 1;
      write_replay_record();
      return;
    }
  }
}

}  // namespace bruvio35
