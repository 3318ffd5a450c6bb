// The random item generator: its locals, the random numbers the play draws, and its pieces of
// the pass.
#pragma once

#include <cstdint>
#include <functional>

namespace bruvio72 {

struct Gioco;
enum class Flow;

// The generator's locals of one game.
struct GeneratorLocals {
  int16_t MUZ_i = 0;               // first draw
  int16_t WMUZ_i = 0;              // second draw
  int16_t MUZTELE_i = 0;           // third draw: 1 places a random teleport
  int16_t RALOG_i = 0;             // 1: no draws in this pass
  int16_t RMUZ_i = 0, CMUZ_i = 0;  // column and row of the last placement attempt
  int16_t SALTI_i = 0;             // 1 while the first draw's kind is not allowed on this board
};

// The next draw in [0, 1).
float play_rnd();
// A random whole number from low to high: INT(RND * (high - low + 1)) + low, in single precision.
int16_t random_whole(int low, int high);
// The same draw without the cut to 16 bits.
int random_whole_wide(int low, int high);
// Replaces the machine's RND by `source`; an empty function gives the machine's back.
void set_draw_source(std::function<float()> source);

// The limit test and the three draws with the item count.
void generator_draws(Gioco& g);
// The random teleport, the first and the second draw's items, and the drawing of the last
// placement attempt in the play window.
void generator_placements(Gioco& g);

}  // namespace bruvio72
