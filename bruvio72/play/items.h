// What the items, the needs, the toilet and the creature share: message-line printing, capped
// counters, the hero's pictures; the items' locals and their effect stage.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shared/counters.h"
#include "shared/text_screen.h"

namespace bruvio72 {

struct Gioco;
enum class Flow;

// The items' locals of one game.
struct ItemLocals {
  int16_t TOCCA_i = 0;   // 1 while the take test of the current move has passed
  int16_t PUNTO_i = 0;   // points of the last scoring event
  int16_t PUCAS_i = 0;   // random points of the surprise box, drawn in every effect stage
  int16_t BLUC_i = 0;    // 1 when the last magic wine found the hero already immune
  int16_t COMPLE_i = 0;  // cake draw; 1 is the birthday cake
  int16_t FGO_i = 0;     // 1 after the poison mushroom, 2 after a temperature or heart death
  int16_t BUONO_i = 0;   // good mushroom draw
  int16_t FUMUZ_i = 0;   // mushroom draw
  int16_t SPAZIO_i = 0;  // blanks after the good mushroom's words
  int16_t ALLU_i = 0;    // blanks after the rotten fish's words
  int16_t SORPRE_i = 0;  // surprise box outcome
  int16_t BOMBA_i = 0;   // bombs carried
};

using shared::print_at;
std::string blanks(int count);
// Length of the number-to-text form of the points (leading blank or minus included).
int points_length(int16_t PUNTI_i);
using shared::add_capped;

// A picture at the hero's place, by immunity (VISUDOPPIA); skipped when the hero stands above
// or left of the screen (pushed there by a refused toilet).
void hero_picture(const Gioco& g, const std::string& normal, const std::string& immune);
// A picture at a place the game's own moves can lead off the screen: skipped there.
void picture_if_on_screen(int x, int y, int16_t DIMEN_i, const std::string& file);
// The blank cell picture with a raised-to-0 y, only at an x above 1 (and wholly on the screen).
void blank_cell_at(int16_t x, int16_t y);

// Effect stage: the effect of the code in VVV_s. Flow::EndPass when a teleport's return trip
// ends the pass.
Flow item_effect(Gioco& g);
void magic_wine_hidden(Gioco& g);
// The board exit: its points and words.
void board_completed(Gioco& g);

}  // namespace bruvio72
