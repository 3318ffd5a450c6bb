// The play's state that lives in the module, as the tests set and read it: the board's cells,
// where the hero stands, and the switches of a game; and the procedures that take the module's
// own fields as arguments. Tests reach the module through these, so that its layout can change
// in one place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "bruvio72/module.h"
#include "bruvio72/procedures.h"

namespace bruvio72::testing {

// ---- the board ----
inline void put_cell(int column, int row, std::string code) { M.VAR_s[column][row] = std::move(code); }
inline const std::string& cell_at(int column, int row) { return M.VAR_s[column][row]; }
inline const Board& board_cells() { return M.VAR_s; }
// A line of the board file as it was read, 1..33.
inline const std::string& board_line(int row) { return M.BASE_s[static_cast<std::size_t>(row)]; }
// The base name of board n's files, 1..8.
inline void set_board_file(int n, std::string name) { M.FILESCHE_s[static_cast<std::size_t>(n)] = std::move(name); }
// The exit's cell, found when the board is read.
inline int16_t exit_column() { return M.UX_i; }
inline int16_t exit_row() { return M.UY_i; }
inline void set_exit_row(int16_t row) { M.UY_i = row; }

// ---- where the hero stands ----
struct HeroSpot {
  int16_t J, K;    // pixel position in the play window
  int16_t IN, HH;  // window origin: board column and row before the first shown
  int16_t JJ, KK;  // his cell
};
inline HeroSpot hero() { return {M.J_i, M.K_i, M.IN_i, M.HH_i, M.JJ_i, M.KK_i}; }
inline void place_hero(int16_t J, int16_t K) {
  M.J_i = J;
  M.K_i = K;
}
inline void set_window_origin(int16_t IN, int16_t HH) {
  M.IN_i = IN;
  M.HH_i = HH;
}
inline void set_hero_cell(int16_t JJ, int16_t KK) {
  M.JJ_i = JJ;
  M.KK_i = KK;
}

// Where the hero stood when his teleport trip out began.
inline HeroPlace trip_start() { return M.return_place; }
inline void set_trip_start(const HeroPlace& start) { M.return_place = start; }

// ---- the switches of a game ----
inline int16_t board_number() { return M.SCHEMI_i; }
inline void set_board_number(int16_t n) { M.SCHEMI_i = n; }
inline bool sound_is_off() { return M.SOU_i == 1; }
inline void set_sound_off(bool off) { M.SOU_i = off ? 1 : 0; }
inline float body_temperature() { return M.ZTEMP_f; }
inline void set_body_temperature(float degrees) { M.ZTEMP_f = degrees; }
inline float outside_temperature() { return M.ZTEST_f; }
inline void set_outside_temperature(float degrees) { M.ZTEST_f = degrees; }
inline int16_t items_on_board() { return M.CONTOG_i; }
inline void set_items_on_board(int16_t count) { M.CONTOG_i = count; }
// The one-way rule: 0 enforced, 1 lifted, 2 no-entry.
inline int16_t one_way_rule() { return M.MULTA_i; }
inline void set_one_way_rule(int16_t rule) { M.MULTA_i = rule; }
// Full redraws counted while the one-way rule is lifted.
inline int16_t lifted_redraws() { return M.CONTAMU_i; }
inline void set_lifted_redraws(int16_t count) { M.CONTAMU_i = count; }
// 1 while the items are hidden.
inline int16_t items_hidden() { return M.OGINV_i; }
inline void set_items_hidden(int16_t hidden) { M.OGINV_i = hidden; }
// The creature's diarrhoea (45 while it has it).
inline int16_t diarrhoea() { return M.DIARREA_i; }
inline void set_diarrhoea(int16_t value) { M.DIARREA_i = value; }
// The replay flag: 1 after a reset or a play-again, 0 after a death.
inline int16_t replay_flag() { return M.RESE_i; }
inline void set_replay_flag(int16_t value) { M.RESE_i = value; }
// The highest unlocked board, 1..8.
inline int16_t unlocked_boards() { return M.MAMA_i; }
inline void set_unlocked_boards(int16_t n) { M.MAMA_i = n; }
// The frame-colour theme, 0..3.
inline int16_t frame_theme() { return M.TIMAS_i; }
inline void set_frame_theme(int16_t theme) { M.TIMAS_i = theme; }
// The delay flag: 1 on a fast machine.
inline int16_t delay_flag() { return M.BEP2_i; }
inline void set_delay_flag(int16_t value) { M.BEP2_i = value; }
// 1 when the title screen chose a saved game.
inline int16_t saved_game_chosen() { return M.SALVATA_i; }
inline void set_saved_game_chosen(int16_t value) { M.SALVATA_i = value; }
// 1 once the cholesterol warning or the next board's unlock came: one flag for both.
inline int16_t warning_or_unlock_given() { return M.CHIUDI_i; }
inline void set_warning_or_unlock_given(int16_t value) { M.CHIUDI_i = value; }
// The points of the game just played.
inline void set_points(int16_t points) { M.PUNTI_i = points; }
// 2 when the next play builds its play screen.
inline int16_t play_screen_flag() { return M.GE_i; }
// The key that answered the play-again question.
inline const std::string& play_again_key() { return M.GI_s; }
// The processor choice as read from its file, and the speed factor it gives.
inline int16_t processor_choice() { return M.PROC_i; }
inline int16_t speed_factor() { return M.BEP_i; }
// The slot digit of the board being played ("" before any).
inline const std::string& slot() { return M.LIVE_s; }
inline void set_slot(std::string digit) { M.LIVE_s = std::move(digit); }

// ---- procedures run on the module's own fields, as the program passes them ----
inline void read_processor_choice() { PROCETIP(M.PROC_i); }
inline void write_replay_record() { REGRESET(M.RESE_i, M.BEP2_i); }
inline void read_board_file() { LETTURA(M.BASE_s, M.VAR_s); }
inline void title_screen() { PRESENTA(M.BRUVIO_s, M.GE_i); }
inline void high_score_table() { SELEZ(M.PUNTI_i, M.NOME_s, M.SCORE_s, M.SOU_i); }
inline void play_again_question() { RIGIOCA(M.SOU_i, M.GI_s); }

}  // namespace bruvio72::testing
