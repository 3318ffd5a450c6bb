// The first edition's module-level shared variables, in one struct. The main loop clears
// every one of them before every game: `M = Module1{}`. (Edition 3.5 keeps more: the speed
// factor, the replay flag and the sound card, and resets only after a game that scored.)
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "shared/builtin_board.h"
#include "shared/small_files.h"
#include "shared/title_screen.h"

namespace bruvio {

// The built-in board as the first edition's procedures see it: one-character cell codes.
using shared::Board;
using shared::BoardRows;
using shared::DirectionSteps;
using shared::kBoardColumns;
using shared::kBoardRows;

// The code of a cell as a character; a cell outside the board reads as 0.
inline char cell(const Board& board, int column, int row) {
  const std::string& code = shared::cell(board, column, row);
  return code.empty() ? '\0' : code[0];
}
inline void set_cell(Board& board, int column, int row, char code) {
  shared::set_cell(board, column, row, std::string_view(&code, 1));
}

using shared::BlockRows;
using ScoreColumn = shared::ScoreColumn;

struct Module1 {
  int16_t UU_i = 0;     // difficulty: 350 beginner, 0 expert
  int16_t GE_i = 0;     // 2: the game starts in the overview mode
  int16_t EXTR_i = 0;   // expert bonus: 30 or 0
  int16_t SCORE_i = 0;  // the eighth score of the high-score file
  int16_t PUNTI_i = 0;  // points of the game just played
  int16_t SOU_i = 0;    // 1: sound off
  std::string GI_s;     // answer of the play-again question
  BlockRows TOPO_s{};   // rows of "topo.mtx" (set 1) and "b2.mtx" (set 2)
  BlockRows DTO_s{};    // rows of "dto2.mtx" (set 1) and "bbo2.mtx" (set 2)
  BoardRows BASE_s{};
  Board VAR_s{};
  DirectionSteps XX_f{};  // row steps of the eight directions
  DirectionSteps YY_f{};  // column steps
  ScoreColumn NOME_s{};
  ScoreColumn SCORE_s{};
};

extern Module1 M;

// The two builds of the program share every procedure; the earlier one differs in a few
// places (no waits, a shorter tone, the closing legend, the outside program at its exits).
enum class Build { Later, Earlier };
void set_build(Build build);
bool earlier_build();
// The outside program that the earlier build starts in place of ending: "readme" with ".EXE" added.
inline constexpr std::string_view kOutsideProgram = "readme.EXE";

}  // namespace bruvio
