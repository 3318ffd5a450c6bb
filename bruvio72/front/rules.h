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
#include "shared/score_table.h"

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
  bool arrow = false;  // the key was a left or right arrow (or a typed "K" or "M")
  int16_t SCHEMI_i = 0;
  bool tone = false;  // 4000 Hz; a wrap is silent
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

// The table's rules and name entry, shared with the older editions.
using shared::kNameFieldColumn;
using shared::name_entry_key;
using shared::NameAction;
using shared::NameEntry;
using shared::NameKeyEffect;
using shared::place_colour;
using shared::score_number;
using shared::sort_table;

// ---- end of a game ----

enum class EndOfGame { Table, Question, Neither };
// What follows a game: the high-score table when the points beat the eighth score, else the
// play-again question, and neither after a play-again or a reset.
EndOfGame end_of_game_choice(int16_t SCORE_i, int16_t PUNTI_i, int16_t RESE_i);

}  // namespace bruvio72
