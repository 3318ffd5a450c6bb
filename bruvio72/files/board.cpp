// The board: its cells filled from the board file with the random wall variants, and the
// picture each cell code is drawn with.
#include "bruvio72/files/board.h"

#include <array>

#include "bruvio72/procedures.h"
#include "platform/pc.h"
#include "shared/loop_work.h"

namespace bruvio72 {

// The empty entry 0 keeps the names aligned with picture_index, where 0 means no picture. The
// order must follow kCellLookup, with 41 to 45 set aside for the one-way rules.
const std::array<std::string_view, 52> kFigureNames = {
    "",       "entra", "fungobuo", "torta",  "angs3",   "mucal",  "mughia",  "riso2",  "pesce",  "botti",   "medici",
    "escr",   "escr2", "fungo",    "frutta", "verdura", "formag", "pasta",   "moutai", "pacco",  "momo2",   "water2",
    "vmor2",  "ang2",  "ang3",     "telet2", "teler",   "schele", "telrot",  "vmorv",  "momorv", "peschel", "risvec",
    "watvec", "usci2", "mudes",    "musin",  "mugiu",   "musu",   "morte",   "perico", "grides", "grisin",  "grigiu",
    "grisu",  "vieta", "puli1",    "puli2",  "bomba",   "fuoco",  "rirosso", "latte"};

void fill_board(const BoardRows& BASE_s, Board& VAR_s, int16_t& UY_i, const std::function<float()>& uniform) {
  for (int y = 1; y <= kBoardRows; ++y) {
    const std::string& line = BASE_s[y];
    for (int x = 1; x <= kBoardColumns; ++x) {
      std::string& code = VAR_s[x][y];
      // Cells past the end of a short line get the empty code, which picture_index maps to 1, not
      // to 0.
      code = x <= static_cast<int>(line.size()) ? line.substr(x - 1, 1) : std::string();
      if (code == "U") UY_i = static_cast<int16_t>(y);
      // Drawn for walls and other cells alike, so the number of draws does not depend on the
      // board's contents. A draw of 0.8 gives 3.2, cut to 3, hence r = 4.
      const int r = static_cast<int>(uniform() * 4.0f) + 1;
      shared::vary_wall(code, x, y, r);
    }
  }
}

int16_t picture_index(std::string_view code, int16_t MULTA_i) {
  int16_t OGMAP_i = 0;
  if (code.empty()) {
    OGMAP_i = 1;
  } else if (code.size() == 1) {
    const auto position = kCellLookup.find(code.front());
    if (position != std::string_view::npos) OGMAP_i = static_cast<int16_t>(position + 1);
  }
  // Skips the pictures 41 to 45: ':' at position 41 becomes 46. This must precede the one-way
  // shift, or 'D', moved from 35 to 41, would be moved again to 46.
  if (OGMAP_i > 40) OGMAP_i = static_cast<int16_t>(OGMAP_i + 5);
  if (OGMAP_i >= 35 && OGMAP_i <= 38) {
    if (MULTA_i == 1) OGMAP_i = static_cast<int16_t>(OGMAP_i + 6);
    else if (MULTA_i == 2) OGMAP_i = 45;
  }
  return OGMAP_i;
}

bool hidden_while_items_hidden(int16_t OGMAP_i) {
  if (OGMAP_i == 2 || OGMAP_i == 3) return true;
  if (OGMAP_i >= 7 && OGMAP_i <= 34) return OGMAP_i != 9 && OGMAP_i != 23 && OGMAP_i != 24 && OGMAP_i != 26;
  // This range takes in the one-way signs as changed by rule 1 or 2; in their plain form, 35 to
  // 38, they stay drawn.
  if (OGMAP_i >= 41 && OGMAP_i <= 48) return true;
  return OGMAP_i == 50 || OGMAP_i == 51;
}

// Loading a board from its board file.
void LETTURA(BoardRows& BASE_s, Board& VAR_s) {
  M.UX_i = 196;
  // A board number outside 1..8 names no board: the file ".dt" is then not found.
  const bool known_board = M.SCHEMI_i >= 1 && M.SCHEMI_i <= 8;
  const std::string base_name = known_board ? M.FILESCHE_s[M.SCHEMI_i] : std::string();
  {
    vpc::TextInput file(base_name + ".dt");
    for (int y = 1; y <= kBoardRows; ++y) BASE_s[y] = file.read_string();
  }
  fill_board(BASE_s, VAR_s, M.UY_i, [] { return vpc::rnd(); });
  shared::charge_board_fill(static_cast<long>(kBoardColumns) * kBoardRows);
}

}  // namespace bruvio72
