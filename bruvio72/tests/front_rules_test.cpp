// Rules of the title screen, board menu, saved-games pointer, key legend and high-score table.
#include <gtest/gtest.h>

#include <map>

#include "bruvio72/front/rules.h"
#include "platform/screen/cp437.h"

namespace bruvio72 {
namespace {

// Only the year at the end of the month-day-year date counts, and its distance from 1993 must
// divide by ten. 0 and negative distances pass too: 1983 gives -10, whose minus sign takes the
// place of the blank that comes before 0 and 30.
TEST(AnniversaryLine, EveryTenthYearFrom1993) {
  struct Case {
    const char* date;
    std::optional<std::string> line;
  };
  const Case cases[] = {
      {"06-15-1993", "*** 0° Anniversario (1993-1993) ***"_cp},
      {"01-01-2023", "*** 30° Anniversario (1993-2023) ***"_cp},
      {"12-31-2024", std::nullopt},
      {"03-03-1983", "***-10° Anniversario (1993-1983) ***"_cp},
      {"03-03-abcd", std::nullopt},  // not a number: year 0, 1993 years before
  };
  for (const auto& c : cases) EXPECT_EQ(anniversary_line(c.date), c.line) << c.date;
}

// The third argument, 3, is the highest unlocked board, so the step wraps there and not at board
// 8. The tone goes with a plain step only: 3 to 1 and 1 to 3 are silent, 1 to 2 and 3 to 2 sound.
TEST(BoardMenu, ArrowsStepWithToneAndWrapSilently) {
  struct Case {
    const char* key;
    int16_t from;
    int16_t to;
    bool tone;
  };
  // clang-format off
  const Case cases[] = {
      {"\0M", 3, 1, false},  // right past the highest unlocked board
      {"\0K", 1, 3, false},  // left past board 1
      {"\0K", 3, 2, true},
      {"\0M", 1, 2, true},
      {"M", 2, 3, true},    // a typed capital acts as the arrow
      {"K", 2, 1, true},
  };
  // clang-format on
  for (const auto& c : cases) {
    // An extended key is two bytes, NUL and a code. The length is passed explicitly because a
    // string built from the bare pointer would stop at the NUL and come out empty.
    const std::string key(c.key, c.key[0] == '\0' ? 2 : 1);
    const BoardMenuStep step = board_menu_step(key, c.from, 3);
    EXPECT_TRUE(step.arrow);
    EXPECT_EQ(step.SCHEMI_i, c.to) << c.from << " " << key.back();
    EXPECT_EQ(step.tone, c.tone) << c.from << " " << key.back();
  }
  // No key, a plain letter, the up arrow and Enter are not steps of this menu: the board stays at
  // 2, and the caller can tell from `arrow` being false that nothing is to be redrawn for a move.
  for (const std::string& key : {std::string{}, std::string("x"), std::string("\0H", 2), std::string("\r")}) {
    const BoardMenuStep step = board_menu_step(key, 2, 3);
    EXPECT_FALSE(step.arrow);
    EXPECT_EQ(step.SCHEMI_i, 2);
    EXPECT_FALSE(step.tone);
  }
}

// Up gives 3000 Hz and down 2500 Hz, but only when the pointer really moves. At slots 1 and 8 it
// stays where it is, without the wrap of the board menu.
TEST(SavedGamesPointer, StopsSilentlyAtSlotsOneAndEight) {
  struct Case {
    char last;
    int16_t from;
    int16_t to;
    int tone_hz;
  };
  // clang-format off
  const Case cases[] = {
      {'H', 1, 1, 0},    {'P', 8, 8, 0},       {'H', 8, 7, 3000},
      {'P', 1, 2, 2500}, {'x', 4, 4, 0},
  };
  // clang-format on
  for (const auto& c : cases) {
    // The braces build a two-character string, the NUL included, so 'x' here is an unknown
    // extended key and not a typed letter.
    const std::string key{'\0', c.last};
    const PointerStep step = pointer_step(key, c.from, pointer_y(c.from));
    EXPECT_EQ(step.NUSCHE_i, c.to) << c.last << c.from;
    EXPECT_EQ(step.RIFRE_i, pointer_y(c.to)) << c.last << c.from;
    EXPECT_EQ(step.tone_hz, c.tone_hz) << c.last << c.from;
  }
  // The loop compares heights through pointer_y itself, so these two lines pin it to real pixels.
  // Slots are 22 apart: 8 + 22 * 7 = 162 for slot 8.
  EXPECT_EQ(pointer_y(1), 8);
  EXPECT_EQ(pointer_y(8), 162);
}

// Prints the legend's items in order on an 80-column grid, as the screen would.
std::map<int, std::string> legend_rows(int16_t board) {
  std::map<int, std::string> rows;
  for (const LegendItem& item : legend_items(board)) {
    // The first item of a row creates 80 blanks, and later items of that row are written into the
    // same string, whatever their order in the list.
    std::string& row = rows.try_emplace(item.row, 80, ' ').first->second;
    // Columns count from 1, string positions from 0. The replaced stretch is as long as the text,
    // so the items to its right keep their columns.
    row.replace(static_cast<std::size_t>(item.column - 1), item.text.size(), item.text);
  }
  // For a row of blanks find_last_not_of gives npos, and npos + 1 is 0, so the row becomes empty.
  for (auto& [r, row] : rows) row.erase(row.find_last_not_of(' ') + 1);
  return rows;
}

TEST(KeyLegend, BombLineAndEnterSignDependOnTheBoard) {
  const std::string enter = "\x11\xd9";
  struct Case {
    int16_t board;
    std::string row9;
  };
  // The blanks fix the columns: the Enter sign follows 32 blanks, in column 33, without bombs, and
  // 14 + 37 characters, in column 52, with them. The count holds because _cp makes the accented
  // letter a single byte, as on the character grid.
  const Case cases[] = {
      {3, std::string(32, ' ') + enter + "=Colore cornici"},
      {4, std::string(14, ' ') + "B=Quantità bombe  Spazio=tira bombe  "_cp + enter + "=Colore cornici"},
      {8, std::string(14, ' ') + "B=Quantità bombe  Spazio=tira bombe  "_cp + enter + "=Colore cornici"},
  };
  for (const auto& c : cases) {
    const auto rows = legend_rows(c.board);
    EXPECT_EQ(rows.at(9), c.row9) << c.board;
    EXPECT_EQ(rows.at(11), std::string(21, ' ') + "N=Oggetti presenti  " + "\x18\x19\x1b\x1a=Movimento Bruvio");
    EXPECT_EQ(rows.at(13), std::string(33, ' ') + "E=escludi audio");
    EXPECT_EQ(rows.at(15), std::string(33, ' ') + "A=attiva audio");
    EXPECT_EQ(rows.at(17), std::string(33, ' ') + "S=Salva Partita");
    EXPECT_EQ(rows.at(19), std::string(33, ' ') + "R=Reset Gioco");
    EXPECT_EQ(rows.at(21), std::string(33, ' ') + "Esc=DOS");
  }
  // Key names and their meanings are separate items, told apart here by the equals sign that opens
  // each meaning.
  for (const LegendItem& item : legend_items(4)) {
    EXPECT_EQ(item.colour, item.text.find('=') != std::string::npos ? 14 : 12) << item.text;
  }
}

// Both columns are filled from element 1, so that the index is the place. Element 0 keeps its
// initial value in both tables of a case, which lets whole columns be compared.
struct Table {
  ScoreColumn names;
  ScoreColumn scores;
};

Table make_table(std::initializer_list<std::pair<const char*, const char*>> entries) {
  Table t;
  int n = 1;
  for (const auto& [name, score] : entries) {
    t.names[static_cast<std::size_t>(n)] = name;
    t.scores[static_cast<std::size_t>(n)] = score;
    ++n;
  }
  return t;
}

// The newcomer comes in as the ninth entry, behind the eight stored ones. A stable sort therefore
// puts it below equal scores: New with 500 lands under E and above F with 400. Negative scores go
// below the texts that count 0.
TEST(HighScoreSort, NumbersStableTiesBelowNonNumericZero) {
  struct Case {
    const char* what;
    Table before;
    Table after;  // places 1 to 9
  };
  const Case cases[] = {
      {"newcomer ties the fifth",
       // clang-format off
       make_table({{"A", " 900"}, {"B", " 800"}, {"C", " 700"}, {"D", " 600"}, {"E", " 500"},
                   {"F", " 400"}, {"G", " 300"}, {"H", " 200"}, {"New", " 500"}}),
       make_table({{"A", " 900"}, {"B", " 800"}, {"C", " 700"}, {"D", " 600"}, {"E", " 500"},
                   {"New", " 500"}, {"F", " 400"}, {"G", " 300"}, {"H", " 200"}})},
      {"unsorted, equal scores keep file order, numbers not text",
       make_table({{"a", " 5"}, {"b", " 40"}, {"c", " 5"}, {"d", " 1250"}, {"e", " 300"},
                   {"f", " 40"}, {"g", " 9"}, {"h", " 0"}, {"New", " 10"}}),
       make_table({{"d", " 1250"}, {"e", " 300"}, {"b", " 40"}, {"f", " 40"}, {"New", " 10"},
                   {"g", " 9"}, {"a", " 5"}, {"c", " 5"}, {"h", " 0"}})},
      {"a score that is not a number counts 0 and stays as written",
       make_table({{"a", "tanti"}, {"b", "-40"}, {"c", " 3"}, {"d", " 0"}, {"e", "-1"},
                   {"f", "x9"}, {"g", " 2"}, {"h", "  7"}, {"New", " 1"}}),
       make_table({{"h", "  7"}, {"c", " 3"}, {"g", " 2"}, {"New", " 1"}, {"a", "tanti"},
                   {"d", " 0"}, {"f", "x9"}, {"e", "-1"}, {"b", "-40"}})},
      // clang-format on
  };
  for (const auto& c : cases) {
    // sort_table works in place on both columns, so it gets a copy of the constant case.
    Table t = c.before;
    sort_table(t.names, t.scores);
    EXPECT_EQ(t.names, c.after.names) << c.what;
    EXPECT_EQ(t.scores, c.after.scores) << c.what;
  }
}

TEST(HighScoreRows, ColoursByPlace) {
  // Element 0 is filler, so that the place is the index.
  const int expected[] = {0, 85, 99, 99, 71, 71, 71, 71, 71};
  for (int N = 1; N <= 8; ++N) EXPECT_EQ(place_colour(N), expected[N]) << N;
}

// Runs keys through the name entry; returns the action of the last key.
NameKeyEffect type_keys(NameEntry& entry, const std::vector<std::string>& keys) {
  NameKeyEffect last;
  for (const auto& k : keys) last = name_entry_key(entry, k);
  return last;
}

// With n characters held, the cursor stands in column 16 + n. The third character therefore lands
// in column 18, and Backspace after three reports 19, the cursor's old column. At eleven
// characters the cursor stays at 27: further ones are shown there but not kept.
TEST(NameEntry, KeysAsListed) {
  const std::string bs = "\b", esc = "\x1b", enter = "\r";
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    NameAction last_action;
    int last_column;
    std::string name;
  };
  const Case cases[] = {
      {"Enter on an empty name", {enter}, NameAction::Ignored, 0, ""},
      {"Enter with one character", {"a", enter}, NameAction::Ignored, 0, "a"},
      {"Enter with two", {"a", "b", enter}, NameAction::Accept, 0, "ab"},
      {"codes 47 and 123 ignored, 48 and 122 taken", {"/", "{", "0", "z", "/"}, NameAction::Ignored, 0, "0z"},
      {"blank and extended keys ignored", {"A", " ", std::string("\0H", 2), "~"}, NameAction::Ignored, 0, "A"},
      {"Backspace on an empty name", {bs}, NameAction::Ignored, 0, ""},
      {"Backspace leaves a dot where the cursor stood", {"a", "b", "c", bs}, NameAction::Erased, 19, "ab"},
      {"a typed character lands at the cursor", {"a", "b", "c"}, NameAction::Typed, 18, "abc"},
      {"twelfth character shown in column 27, not kept",
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C"},
       NameAction::Typed,
       27,
       "123456789AB"},
      {"Backspace after twelve removes the eleventh",
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", bs},
       NameAction::Erased,
       27,
       "123456789A"},
      {"Esc", {"a", "b", esc}, NameAction::Escape, 0, "ab"},
  };
  for (const auto& c : cases) {
    NameEntry entry;
    const NameKeyEffect last = type_keys(entry, c.keys);
    EXPECT_EQ(last.action, c.last_action) << c.what;
    // A 0 in the case means that the column is not checked, as for keys that draw nothing in the
    // field.
    if (c.last_column != 0) { EXPECT_EQ(last.column, c.last_column) << c.what; }
    EXPECT_EQ(entry.SOM_s, c.name) << c.what;
    // The separate length must follow the name after every sequence, including those with ignored
    // keys and with characters beyond the eleventh.
    EXPECT_EQ(entry.L_i, static_cast<int16_t>(entry.SOM_s.size())) << c.what;
  }
}

// The points must exceed the score to beat: 101 against 100 opens the table, and a tie at 100
// leads to the question.
TEST(EndOfGame, TableQuestionOrNeither) {
  struct Case {
    int16_t SCORE_i, PUNTI_i, RESE_i;
    EndOfGame expected;
  };
  const Case cases[] = {
      {100, 101, 0, EndOfGame::Table},   {100, 100, 0, EndOfGame::Question},
      {100, 20, 0, EndOfGame::Question}, {-50, -40, 0, EndOfGame::Table},  // signed comparison
      {100, 900, 1, EndOfGame::Neither}, {100, 0, 1, EndOfGame::Neither},
      {100, 900, 2, EndOfGame::Neither},  // a replay file may hold any number: only 0 asks
  };
  for (const auto& c : cases)
    EXPECT_EQ(end_of_game_choice(c.SCORE_i, c.PUNTI_i, c.RESE_i), c.expected)
        << c.SCORE_i << " " << c.PUNTI_i << " " << c.RESE_i;
}

}  // namespace
}  // namespace bruvio72
