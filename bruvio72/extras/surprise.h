// The surprise box: its locals of one game and its effect.
#pragma once

#include <cstdint>

namespace bruvio72 {

struct Gioco;

struct SurpriseLocals {
  int16_t USCITA_i = 0;   // 1: the outcome is drawn again
  int16_t BIBITA_i = 0;   // drink: 1 whiskey, 2 beer, 3 wine
  int16_t GRADI_i = 0;    // the drink's alcohol on an empty stomach
  int16_t GRAMANG_i = 0;  // the drink's alcohol on a full one
  int16_t DISIN_i = 0;    // detox countdown
  int16_t FRUTAS_i = 0;   // fruit: 1 grapefruit, 2 apple
};

// The surprise box taken: one of its twelve outcomes.
void surprise_box(Gioco& g);

}  // namespace bruvio72
