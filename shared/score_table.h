// The high-score table as the three editions show it: scores compared as numbers, the stable
// sort, the row of one place, the name entry's keys, the table's ground and the name entry.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/pc.h"
#include "shared/small_files.h"

namespace shared {

// A score's numeric value: the number its text begins with, 0 when it does not begin with one.
double score_number(std::string_view score_text);
// Nine bubble passes over places 1 to 9; only a strictly greater score moves up.
void sort_table(ScoreColumn& NOME_s, ScoreColumn& SCORE_s);
// Colour of the row of place N.
int place_colour(int N);
// Prints the row of place N in its colour: number, name, the score ending in column 27, "Punti".
void print_place(int N, const std::string& name, const std::string& score);
// The same row in another colour (the first edition's 16-colour table).
void print_place(int N, const std::string& name, const std::string& score, int colour);

// The name entry: the name typed so far and its length.
struct NameEntry {
  std::string SOM_s;
  int16_t L_i = 0;
};
enum class NameAction { Ignored, Typed, Erased, Escape, Accept };
// What one key did; `column` and `shown` tell what to print on the name field's row
// (Typed: the character at the cursor; Erased: a dot where the cursor stood).
struct NameKeyEffect {
  NameAction action = NameAction::Ignored;
  int column = 0;
  char shown = 0;
};
constexpr int kNameFieldRow = 20;
constexpr int kNameFieldColumn = 16;
NameKeyEffect name_entry_key(NameEntry& entry, std::string_view key);

// The table's ground: the screen cleared, set to `mode` and filled with brown blocks; the
// pictures on its two sides are each edition's own.
void score_backdrop(vpc::Mode mode);
// The dark panel on the ground, its heading, the name prompt and the empty name field.
void score_panel();
// The name entry on the name field, in yellow with a cursor mark: true at Enter; at Esc, false
// where Esc leaves, one more ignored key where it does not.
enum class EscapeKey { Ignored, Leaves };
bool enter_name(NameEntry& entry, EscapeKey escape);
// The play-again question in its white box below the table (the first edition and 3.5).
void play_again_box();

}  // namespace shared
