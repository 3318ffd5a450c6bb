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

// Edition 3.5 writes the same records as quoted texts (" 1"," 0") and reads every field as a
// text item, taking its numeric value (text_value), so it reads the bare numbers alike.
void write_replay_texts(std::string_view RESE_s, std::string_view BEP2_s);
struct ReplayTexts {
  std::string RESE_s;
  std::string BEP2_s;
};
// Reads the two text items; the caller tests that the file exists.
ReplayTexts read_replay_texts();

// ---- "proce.tip": one bare integer, 0 slow machine, 1 fast machine ----

// Reads one integer item; a missing file is "File not found", quoted or other text reads as 0.
int16_t read_processor_choice();
void write_processor_choice(int16_t PROC_i);
// Edition 3.5's form: one quoted text; the reader takes one text item ("File not found" when missing).
void write_processor_text(std::string_view PROCE_s);
std::string read_processor_text();
// The machine a game runs on follows its delay flag BEP2: the busy-waits that the flag 1 adds
// were written for the fast machine; 0 (or any other value, which adds none) is the slow one.
void run_on_machine_of(int16_t BEP2_i);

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
// The number a text begins with (leading blanks skipped), rounded to an integer; a text that
// does not begin with a number is 0.
int16_t text_value(std::string_view text);
// The same for a score text.
int16_t score_value(std::string_view score_text);

}  // namespace shared
