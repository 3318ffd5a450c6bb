// Rules of the title screen, the board menu, the saved-games menu, the key legend and the
// high-score table, as functions of their state only, so that the screens stay thin and the
// rules are checked without a screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bruvio72/module.h"

namespace bruvio72 {

// ---- title screen ----

// The anniversary line for a date "MM-DD-YYYY" (CP437), or nothing when the years since 1993
// are not a multiple of ten.
std::optional<std::string> anniversary_line(std::string_view date);

// Column of board number n on the board menu's row (the screen number rule puts the digit one
// column further right).
constexpr int board_number_column(int n) { return 53 + 3 * (n - 1); }

// One key of the board menu: the selected board after it and whether the step tone sounds.
struct BoardMenuStep {
  bool arrow = false;   // the key was a left or right arrow (or a typed "K" or "M")
  int16_t SCHEMI_i = 0;
  bool tone = false;    // 4000 Hz; a wrap is silent
};
BoardMenuStep board_menu_step(std::string_view key, int16_t SCHEMI_i, int16_t MAMA_i);

// ---- saved-games menu ----

constexpr int16_t slot_row_y(int n) { return static_cast<int16_t>(25 + 22 * (n - 1)); }
constexpr int16_t pointer_y(int n) { return static_cast<int16_t>(8 + 22 * (n - 1)); }

// One key of the saved-games pointer: the pointed slot, its y and the tone (0: none).
struct PointerStep {
  int16_t NUSCHE_i = 0;
  int16_t RIFRE_i = 0;
  int tone_hz = 0;
};
PointerStep pointer_step(std::string_view key, int16_t NUSCHE_i, int16_t RIFRE_i);

// ---- key legend ----

struct LegendItem {
  int row = 0;
  int column = 0;
  int colour = 0;
  std::string text;  // CP437
};
// The legend's texts then its keys, in the order they are printed, for board SCHEMI_i.
std::vector<LegendItem> legend_items(int16_t SCHEMI_i);

// ---- high-score table ----

// A score's numeric value: the number its text begins with, 0 when it does not begin with one.
double score_number(std::string_view score_text);
// Nine bubble passes over places 1 to 9; only a strictly greater score moves up.
void sort_table(ScoreColumn& NOME_s, ScoreColumn& SCORE_s);
// Colour of the row of place N.
int place_colour(int N);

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
constexpr int kNameFieldColumn = 16;
NameKeyEffect name_entry_key(NameEntry& entry, std::string_view key);

// ---- end of a game ----

enum class EndOfGame { Table, Question, Neither };
// What follows a game: the high-score table when the points beat the eighth score, else the
// play-again question, and neither after a play-again or a reset.
EndOfGame end_of_game_choice(int16_t SCORE_i, int16_t PUNTI_i, int16_t RESE_i);

}  // namespace bruvio72
