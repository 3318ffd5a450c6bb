// The high-score table's rules: scores compared as numbers, a stable bubble sort, the row colours.
#include <utility>

#include "bruvio72/front_rules.h"
#include "platform/pc.h"

namespace bruvio72 {

double score_number(std::string_view score_text) { return vpc::val(score_text); }

void sort_table(ScoreColumn& NOME_s, ScoreColumn& SCORE_s) {
  for (int pass = 1; pass <= 9; ++pass) {
    for (int E = 1; E <= 8; ++E) {
      if (score_number(SCORE_s[E + 1]) > score_number(SCORE_s[E])) {
        std::swap(SCORE_s[E], SCORE_s[E + 1]);
        std::swap(NOME_s[E], NOME_s[E + 1]);
      }
    }
  }
}

int place_colour(int N) {
  if (N == 1) return 85;
  if (N <= 3) return 99;
  return 71;
}

EndOfGame end_of_game_choice(int16_t SCORE_i, int16_t PUNTI_i, int16_t RESE_i) {
  if (SCORE_i < PUNTI_i && RESE_i == 0) return EndOfGame::Table;
  if (RESE_i == 0) return EndOfGame::Question;
  return EndOfGame::Neither;
}

}  // namespace bruvio72
