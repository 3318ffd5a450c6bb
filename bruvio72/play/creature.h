// The creature: its locals of one game and the pieces of the pass that other parts reach.
#pragma once

#include <cstdint>

namespace bruvio72 {

struct Gioco;
enum class Flow;

struct CreatureLocals {
  int16_t RMOS_i = 0, CMOS_i = 0;       // the creature's column and row
  int16_t RCON_i = 0, CCON_i = 0;       // the cell it left at its last step
  int16_t ESMUZ_i = 0;                  // excrement draw of its last step; 1: dropped
  int16_t SU_i = 0;                     // passes since the start, the last relocation or the last kill
  int16_t DISTMOS_i = 0, DIS_i = 0;     // distance from the hero, its bar
  int16_t DISTANZA_i = 0, DISTU_i = 0;  // the hero's distance from the exit, its bar
  int16_t JN_i = 0, KN_i = 0;           // the creature's pixel position in the play window
  int16_t GG_i = 0;                     // 1 when the creature's cell was drawn in this pass
  int16_t INVISI_i = 0;                 // 1 while the creature is invisible
  int16_t AM_i = 0;                     // immunity clock units elapsed
  int16_t CERT_i = 0;                   // pass counter of the immunity clock
  int16_t IMU_i = 0;                    // immunity bar length
};

// The error that ends a game whose board has no floor cell to place the creature on.
inline constexpr const char* kBoardWithoutFloor = "Board has no floor";

// Up to eight random tries to step to a neighbouring walkable cell.
void random_walk(Gioco& g);
// The immunity clock and the end of an immunity.
void immunity_clock(Gioco& g);
// The hero touching the creature: energy lost, the hero's death, or the creature's while immune.
Flow contact(Gioco& g);
// Set-up: places a new game's creature and chooses its kind.
void place_creature(Gioco& g);

}  // namespace bruvio72
