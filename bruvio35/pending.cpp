// Screens still to come; each returns at once.
#include "bruvio35/procedures.h"

namespace bruvio35 {

// Every game gets the beginner setting: with UU_i 350, step_needs starves the hero once FAME_i
// reaches 350 + 1150 = 1500, and EXTR_i 0 adds no bonus.
void PRESENTA(BlockRows&, BlockRows&, int16_t& UU_i, int16_t& GE_i, int16_t& EXTR_i, int16_t&) {
  UU_i = 350;
  EXTR_i = 0;
  GE_i = 2;
}
void SELEZ(int16_t&, ScoreColumn&, ScoreColumn&, int16_t&, int16_t&) {}
void RIGIOCA(int16_t&, std::string&, int16_t&) {}
int16_t FINALE_i() { return 0; }
void SUONI(int16_t&) {}
void run_outside_player(std::string_view) {}
void ren(std::string_view, std::string_view) {}
void rename_back_after_game() {}
void rename_back_after_prompt() {}

}  // namespace bruvio35
