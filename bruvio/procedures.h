// The procedures of the first edition that the main loop calls, and the rules of the title
// screen that its animation applies to every key.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "bruvio/module.h"
#include "shared/picture_format.h"

namespace bruvio {

// The main program: an endless loop of games.
[[noreturn]] void BRUVIO();

void PRESENTA(BlockRows& TOPO_s, BlockRows& DTO_s, int16_t& UU_i, int16_t& GE_i, int16_t& EXTR_i);
// The key legend that ends the title screen (the later build waits for a key on it).
void key_legend();
void SELEZ(int16_t& PUNTI_i, ScoreColumn& NOME_s, ScoreColumn& SCORE_s, int16_t& SOU_i);
void RIGIOCA(int16_t& SOU_i, std::string& GI_s);
// After "N" of either question: a cleared text screen, then the end (the earlier build starts
// "readme" instead); `set_grey` for the high-score table's question.
[[noreturn]] void leave_to_text_mode(bool set_grey);

// One key of the title animation: whether it ends the stage and the tone it sounds.
struct TitleKey {
  bool ends_stage = false;
  double hz = 0;
  double ticks = 0;
};
// Applies the key to the choices; CL_i 0 while the level is chosen, 1 for the overview choice.
TitleKey title_key(std::string_view key, bool first_half, int16_t CL_i, int16_t& UU_i, int16_t& GE_i, int16_t& EXTR_i);

// Colour of one block of a block picture row: a digit, "e" 14, anything else 0.
using shared::block_colour;

}  // namespace bruvio
