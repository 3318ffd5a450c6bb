// Edition 3.5's module-level shared variables, in one struct. Resetting every module-level
// variable (after a game that scored) is `M = Module35{}`.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "shared/builtin_board.h"
#include "shared/small_files.h"
#include "shared/title_screen.h"

namespace bruvio35 {

using shared::BlockRows;
using shared::Board;
using shared::BoardRows;
using shared::DirectionSteps;
using shared::ScoreColumn;

// The busy-wait after every block of the title animation on a fast machine.
inline constexpr double kRITARDO_d = 10000;

struct Module35 {
  // ---- main loop, processor menu, small files ----
  int16_t BEP_i = 0;    // speed factor: -30 slow; 180 fast after the menu, 600 after a reset
  int16_t BEP2_i = 0;   // delay flag: 1 on a fast machine
  int16_t RESE_i = 0;   // replay flag
  int16_t PUNTI_i = 0;  // points of the last game
  int16_t SCORE_i = 0;  // the eighth score of "score.max", set by GIOCO
  int16_t PROC_i = 0;   // processor choice read back at a reset
  std::string RESE_s;   // texts read from "rese.tmp" and "proce.tip"
  std::string BEP2_s;
  std::string PROCE_s;
  std::string SUONO_s;   // never assigned: SBL_i is its numeric value after a reset
  int16_t SBL_i = 0;     // sound-card choice: 0 the speaker
  std::string SCHEDA_s;  // the outside player's name, set only by SUONI
  int16_t UU_i = 0;      // difficulty: 350 beginner, 0 expert
  int16_t EXTR_i = 0;    // expert bonus: 0 or 30
  int16_t GE_i = 0;      // 2: GIOCO builds its play screen
  int16_t SOU_i = 0;     // 1: sound off
  std::string GI_s;      // answer key of RIGIOCA

  // ---- title screen ----
  BlockRows TOPO_s{};  // sets 1 "topo.mtx", 2 "b2.mtx"
  BlockRows DTO_s{};   // sets 1 "dto2.mtx", 2 "bbo2.mtx"

  // ---- built-in board ----
  BoardRows BASE_s{};
  Board VAR_s{};
  DirectionSteps XX_f{};  // row steps of the eight directions
  DirectionSteps YY_f{};  // column steps

  // ---- high-score table ----
  ScoreColumn NOME_s{};
  ScoreColumn SCORE_s{};

  // ---- play ----
};

extern Module35 M;

}  // namespace bruvio35
