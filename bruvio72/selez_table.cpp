// What follows a game of edition 7.2.
#include "bruvio72/front_rules.h"
#include "platform/pc.h"

namespace bruvio72 {

EndOfGame end_of_game_choice(int16_t SCORE_i, int16_t PUNTI_i, int16_t RESE_i) {
  if (SCORE_i < PUNTI_i && RESE_i == 0) return EndOfGame::Table;
  if (RESE_i == 0) return EndOfGame::Question;
  return EndOfGame::Neither;
}

}  // namespace bruvio72
