/*
 * Stores flags, choices and scores in small text files through paired writers and readers. A
 * reader takes its items in the order and kind its writer put them, so the two must change
 * together. The replay and processor files each have an integer form and a text form under the
 * same file name.
 */
#include "shared/small_files.h"

#include "platform/pc.h"

namespace shared {

void FILEZERO() { write_replay_file(0, 0); }

void write_replay_file(int16_t RESE_i, int16_t BEP2_i) {
  vpc::TextOutput file(kReplayFile);
  file.item(RESE_i).item(BEP2_i).end_record();
  file.close();
}

ReplayRecord read_replay_file() {
  vpc::TextInput file(kReplayFile);
  ReplayRecord record;
  // Items come in file order, so RESE_i has to be read before BEP2_i.
  record.RESE_i = file.read_int();
  record.BEP2_i = file.read_int();
  return record;
}

// Uses the same file as write_replay_file, so either writer replaces what the other left.
void write_replay_texts(std::string_view RESE_s, std::string_view BEP2_s) {
  vpc::TextOutput file(kReplayFile);
  file.item(RESE_s).item(BEP2_s).end_record();
  file.close();
}

ReplayTexts read_replay_texts() {
  vpc::TextInput file(kReplayFile);
  ReplayTexts texts;
  texts.RESE_s = file.read_string();
  texts.BEP2_s = file.read_string();
  return texts;
}

int16_t read_processor_choice() {
  vpc::TextInput file(kProcessorFile);
  return file.read_int();
}

void write_processor_choice(int16_t PROC_i) {
  vpc::TextOutput file(kProcessorFile);
  file.item(PROC_i).end_record();
  file.close();
}

void write_processor_text(std::string_view PROCE_s) {
  vpc::TextOutput file(kProcessorFile);
  file.item(PROCE_s).end_record();
  file.close();
}

std::string read_processor_text() {
  vpc::TextInput file(kProcessorFile);
  return file.read_string();
}

void write_board_choice(int16_t SCHEMI_i, int16_t MAMA_i, int16_t TIMAS_i) {
  vpc::TextOutput file(kBoardChoiceFile);
  // Two texts and then a bare integer, matching the two read_string calls and one read_int in
  // read_board_choice.
  file.item(vpc::str(SCHEMI_i)).item(vpc::str(MAMA_i)).item(TIMAS_i).end_record();
  file.close();
}

BoardChoice read_board_choice() {
  vpc::TextInput file(kBoardChoiceFile);
  BoardChoice choice;
  choice.selected_s = file.read_string();
  choice.unlocked_s = file.read_string();
  choice.TIMAS_i = file.read_int();
  return choice;
}

void read_score_file(ScoreColumn& NOME_s, ScoreColumn& SCORE_s) {
  vpc::TextInput file(kScoreFile);
  // Element 9 is not touched here, so the caller sets the newcomer's place itself.
  for (int n = 1; n <= 8; ++n) {
    NOME_s[n] = file.read_string();
    SCORE_s[n] = file.read_string();
  }
}

void write_score_file(const ScoreColumn& NOME_s, const ScoreColumn& SCORE_s) {
  vpc::TextOutput file(kScoreFile);
  // Whoever sort_table leaves in place 9 is not written and so drops out of the table.
  for (int n = 1; n <= 8; ++n) file.item(NOME_s[n]).item(SCORE_s[n]).end_record();
  file.close();
}

// The text " 1" gives 1, so padded and bare numbers compare alike.
int16_t text_value(std::string_view text) { return vpc::cint(vpc::val(text)); }

int16_t score_value(std::string_view score_text) { return text_value(score_text); }

// Only exactly 1 selects the fast machine; the 0,0 record of FILEZERO therefore leads to the slow
// one.
void run_on_machine_of(int16_t BEP2_i) { vpc::run_on(BEP2_i == 1 ? vpc::Processor::Fast : vpc::Processor::Slow); }

}  // namespace shared
