// Edition 7.2's module-level shared variables, in one struct. Resetting every module-level
// variable (after a game that ended with points) is `M = Module72{}`.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "bruvio72/hero_place.h"
#include "shared/board_cells.h"

namespace bruvio72 {

using shared::Board;
using shared::BoardRows;
using shared::kBoardColumns;
using shared::kBoardRows;
// The steps of the eight directions, elements 1..8, in whole numbers (the other editions keep
// them as floats: shared::DirectionSteps).
using WholeDirectionSteps = std::array<int16_t, 9>;
using ScoreColumn = std::array<std::string, 10>;                   // places 1..8, newcomer 9
using BlockPictures = std::array<std::array<std::string, 5>, 17>;  // [row 0..16][picture 0..4]

struct Module72 {
  // ---- start-up, main loop, small files, board ----
  int16_t PROC_i = 0;     // processor choice as read from "proce.tip"
  int16_t BEP_i = 0;      // speed factor
  int16_t BEP2_i = 0;     // delay flag
  int16_t RESE_i = 0;     // replay flag
  int16_t PUNTI_i = 0;    // points of the game just played
  int16_t SCORE_i = 0;    // entry threshold of the high-score table
  int16_t SALVATA_i = 0;  // 1: the title screen chose a saved game
  int16_t GE_i = 0;       // 2: the next play builds its play screen
  int16_t SCHEMI_i = 0;   // selected board 1..8
  int16_t MAMA_i = 0;     // highest unlocked board 1..8
  int16_t TIMAS_i = 0;    // frame-colour theme 0..3
  int16_t SOU_i = 0;      // 1: sound off
  std::string GI_s;       // answer key of the play-again question
  ScoreColumn NOME_s{};
  ScoreColumn SCORE_s{};
  BlockPictures BRUVIO_s{};
  BoardRows BASE_s{};
  Board VAR_s{};
  WholeDirectionSteps AXX_i{};              // row steps of the eight directions
  WholeDirectionSteps AYY_i{};              // column steps
  int16_t UX_i = 0;                         // exit column
  int16_t UY_i = 0;                         // exit row
  std::array<std::string, 9> FILESCHE_s{};  // base names of the boards 1..8
  std::string LIVE_s;                       // slot digit of the board being played

  // ---- play of a board: movement, window drawing, items and needs ----
  int16_t J_i = 0, K_i = 0;                // hero's pixel position in the play window
  int16_t IN_i = 0, HH_i = 0;              // window origin: board column and row before the first shown
  int16_t JJ_i = 0, KK_i = 0;              // hero's cell
  std::array<uint16_t, 381> SPAZ_i{};      // blank cell picture, elements 1..380
  std::array<std::string, 52> FIGURE_s{};  // cell picture base names 1..51
  int16_t MULTA_i = 0;                     // one-way rule: 0 enforced, 1 lifted, 2 no-entry
  int16_t CONTAMU_i = 0;                   // full redraws counted while the rule is lifted
  int16_t OGINV_i = 0;                     // 1: items hidden
  int16_t GETTA_i = 0;                     // 1 while a bomb blast is drawn
  float ZTEMP_f = 0;                       // body temperature
  float ZTEST_f = 0;                       // outside temperature
  int16_t CONTOG_i = 0;                    // items on the board
  int16_t DIARREA_i = 0;                   // the creature's diarrhoea
  int16_t CHIUDI_i = 0;                    // 1 once the cholesterol warning or the next board's unlock came (one flag)

  // ---- one-way streets, bombs, teleports ----
  int16_t SBLOCCA_i = 0;  // 1: this pass skips the no-entry check (a reverse key)
  std::string COR_s;      // last key refused by a no-entry sign, or the last reverse key
  // Where the hero stood when his teleport trip out began (CHH, CIN, CJJ, CKK, CJ, CK).
  HeroPlace return_place{};
};

extern Module72 M;

}  // namespace bruvio72
