// The small files that carry state across games and across programs of the family:
// the replay file "rese.tmp", the processor-choice file "proce.tip", the board-choice file
// "schemi.tip" and the high-score file "score.max". Each writer replaces the whole file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace shared {

inline constexpr std::string_view kReplayFile = "rese.tmp";
inline constexpr std::string_view kProcessorFile = "proce.tip";
inline constexpr std::string_view kBoardChoiceFile = "schemi.tip";
inline constexpr std::string_view kScoreFile = "score.max";

// ---- "rese.tmp": one record of two bare integers, the replay flag and the delay flag ----

// Replaces "rese.tmp" with the record 0,0.
void FILEZERO();
void write_replay_file(int16_t RESE_i, int16_t BEP2_i);
struct ReplayRecord {
  int16_t RESE_i = 0;
  int16_t BEP2_i = 0;
};
// Reads the two items; the caller tests that the file exists.
ReplayRecord read_replay_file();

// ---- "proce.tip": one bare integer, 0 slow machine, 1 fast machine ----

// Reads one integer item; a missing file is "File not found", quoted or other text reads as 0.
int16_t read_processor_choice();
void write_processor_choice(int16_t PROC_i);

// ---- "schemi.tip": selected board and highest unlocked board as number texts, then the theme ----

void write_board_choice(int16_t SCHEMI_i, int16_t MAMA_i, int16_t TIMAS_i);
struct BoardChoice {
  std::string selected_s = "1";  // the board's number text as stored
  std::string unlocked_s = "1";
  int16_t TIMAS_i = 1;
};
// Reads the three items; the caller tests that the file exists.
BoardChoice read_board_choice();

// ---- "score.max": eight lines of a quoted name and a quoted score text ----

// Elements 1..8 are the places as read; element 0 is unused, element 9 serves the newcomer.
using ScoreColumn = std::array<std::string, 10>;
void read_score_file(ScoreColumn& NOME_s, ScoreColumn& SCORE_s);
void write_score_file(const ScoreColumn& NOME_s, const ScoreColumn& SCORE_s);
// The number a score text begins with, rounded to an integer; text without a number is 0.
int16_t score_value(std::string_view score_text);

}  // namespace shared
