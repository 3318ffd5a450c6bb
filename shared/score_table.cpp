// The high-score table's rules, the row of a place, its ground and the name entry.
#include "shared/score_table.h"

#include <string>
#include <utility>

#include "platform/pc.h"
#include "shared/text_screen.h"

namespace shared {

double score_number(std::string_view score_text) { return vpc::val(score_text); }

// Each pass runs from place 1 down, so a rising score climbs one place a pass: a newcomer in place
// 9 needs eight passes to reach the top. E stops at 8 because place E + 1 is read too.
void sort_table(ScoreColumn& NOME_s, ScoreColumn& SCORE_s) {
  for (int pass = 1; pass <= 9; ++pass) {
    for (int E = 1; E <= 8; ++E) {
      if (score_number(SCORE_s[E + 1]) > score_number(SCORE_s[E])) {
        std::swap(SCORE_s[E], SCORE_s[E + 1]);
        // Names move with their scores, since only the shared index ties the two columns together.
        std::swap(NOME_s[E], NOME_s[E + 1]);
      }
    }
  }
}

int place_colour(int N) {
  if (N == 1) return 85;
  if (N <= 3) return 99;
  return 71;
}

void print_place(int N, const std::string& name, const std::string& score) {
  print_place(N, name, score, place_colour(N));
}

void print_place(int N, const std::string& name, const std::string& score, int colour) {
  vpc::color(colour);
  vpc::locate(N + 5, 7);
  vpc::print(vpc::str(N));
  // Character F8 is the degree sign of code page 437, used as the ordinal mark.
  vpc::print("\xf8 ");
  vpc::print(name);
  // A four-character score starts in column 24 and ends in 27, leaving column 28 blank before
  // "Punti".
  vpc::locate(N + 5, 28 - static_cast<int>(score.size()));
  vpc::print(score);
  vpc::locate(N + 5, 29);
  vpc::print_line("Punti");
}

// Backspace, Esc, Enter from two characters on, and the printable codes 48 to 122; at most
// eleven characters are kept.
NameKeyEffect name_entry_key(NameEntry& entry, std::string_view key) {
  NameKeyEffect effect;
  if (key.size() != 1) return effect;  // no key, or an extended key (character 0 and a scan code)
  const int code = static_cast<unsigned char>(key[0]);
  if (code == 8 && entry.L_i > 0) {
    // L_i must equal the length of SOM_s, also in an entry the caller hands in, or this could pop
    // an empty string.
    entry.SOM_s.pop_back();
    // The dot goes where the cursor mark stood, so the column is taken before L_i drops. With
    // three letters the dot lands in column 19, and enter_name then puts the mark in 18, over the
    // erased letter.
    effect = {NameAction::Erased, kNameFieldColumn + entry.L_i, '.'};
    --entry.L_i;
    return effect;
  }
  if (code == 27) return {NameAction::Escape, 0, 0};
  if (code == 13 && entry.L_i >= 2) return {NameAction::Accept, 0, 0};
  if (code >= 48 && code <= 122) {
    effect = {NameAction::Typed, kNameFieldColumn + entry.L_i, key[0]};
    ++entry.L_i;
    // A twelfth character raises L_i to 12, is not stored, and L_i returns to 11. The effect still
    // says Typed, but enter_name's next mark overwrites that character in column 27.
    if (entry.L_i < 12) {
      entry.SOM_s += key[0];
    } else {
      entry.L_i = 11;
    }
  }
  return effect;
}

void score_backdrop(vpc::Mode mode) {
  vpc::cls();
  vpc::screen(mode);
  vpc::color(6);
  const std::string run(40, '\xdb');
  // The runs carry no line ends, so filling 25 rows relies on the cursor wrapping after column 40.
  for (int i = 1; i <= 25; ++i) vpc::print(run);
}

void score_panel() {
  vpc::color(0);
  const std::string panel(28, '\xdb');
  for (int row = 3; row <= 21; ++row) {
    // Skipping these rows splits the panel into the table, whose last place is in row 13, and the
    // name entry below.
    if (row == 15 || row == 16) continue;
    print_at(row, 7, panel);
  }
  vpc::color(14);
  print_at(4, 13, "Primi otto posti:");
  print_at(18, 9, " Inserisci il tuo nome: ");
  print_at(kNameFieldRow, kNameFieldColumn, "...........");
}

bool enter_name(NameEntry& entry, EscapeKey escape) {
  vpc::color(14);
  for (;;) {
    // Drawn again before each key, because typing and erasing both move the cursor.
    print_at(kNameFieldRow, kNameFieldColumn + entry.L_i, "_");
    const NameKeyEffect effect = name_entry_key(entry, vpc::wait_key());
    switch (effect.action) {
      case NameAction::Typed:
      case NameAction::Erased: print_at(kNameFieldRow, effect.column, std::string(1, effect.shown)); break;
      case NameAction::Escape:
        if (escape == EscapeKey::Leaves) return false;
        // This leaves the switch and not the loop, so an ignored Esc just waits for another key.
        break;
      case NameAction::Accept: return true;
      case NameAction::Ignored: break;
    }
  }
}

void play_again_box() {
  vpc::color(15);
  // Each row is 26 columns wide, 8 to 33, enough to cover the name prompt in row 18 and the name
  // field in row 20.
  print_at(18, 8, " \xdb" + std::string(22, '\xdf') + "\xdb ");
  print_at(19, 8, " \xdb Giochi ancora(S/N)?: \xdb ");
  print_at(20, 8, " \xdb" + std::string(22, '\xdc') + "\xdb ");
}

}  // namespace shared
