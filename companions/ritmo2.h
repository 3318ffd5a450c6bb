// The processor-speed setup: a two-line text-mode menu that stores the choice of a slow machine
// (or an emulator) or a fast one in "proce.tip".
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace ritmo2 {

struct Module {
  int16_t PROC_i = 0;
  std::array<std::string, 2> PRO_s{"Lento o Dosbox ..", "Veloce .........."};
};

// The setup's main program. Ends the program on Esc; returns after Enter has stored the choice.
void RITMO2(Module& m);

// Double-line box from (AA1_i, BB1_i) to (AA2_i, BB2_i) (row, column) in the current colours.
void MASCHERA(int16_t& AA1_i, int16_t& BB1_i, int16_t& AA2_i, int16_t& BB2_i);

// Moves the menu's highlight by INCRE_i (+1 or -1), staying within the two lines.
void PROGRE(int16_t& PROC_i, int16_t& INCRE_i, const std::array<std::string, 2>& PRO_s);

}  // namespace ritmo2
