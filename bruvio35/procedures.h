// Every procedure of edition 3.5. Arguments are passed by reference, as the program passes
// them; many procedures return their results by changing them.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "bruvio35/module.h"
#include "shared/farewell.h"

namespace bruvio35 {

// ---- main loop, processor menu, small files ----
void BRUVIO35();  // the main program: the processor menu, then games for ever
void PROCESS(int16_t& BEP_i);
// The two menus of the start, processor and sound card: their lines at rows 8, 10, ... from
// column 34, the box of key hints below them, and the choice moved with the arrows.
// The lower box, rows 16 to 22, with the hints for the arrows and Enter.
void menu_key_box();
// Highlights line `choice` of `lines` (the nearer line for another number) and moves the
// choice with the arrows, one at a time within the lines, until Enter; the choice then. Esc
// runs `on_escape` when one is given and is ignored otherwise.
int16_t choose_menu_line(std::span<const std::string> lines, int16_t choice, void (*on_escape)());
// Replaces "rese.tmp" with the two quoted texts "0","0".
void FILEZERO();
// Replaces "rese.tmp" with the number texts of RESE_i and BEP2_i, quoted (" 1"," 0").
void write_replay_record();

// ---- built-in board ----
using shared::LETTURA;

// ---- title screen ----
void PRESENTA(BlockRows& TOPO_s, BlockRows& DTO_s, int16_t& UU_i, int16_t& GE_i, int16_t& EXTR_i, int16_t& SBL_i);
// The key legend that ends the title screen, with its start prompt.
void key_legend();

// ---- play of a board ----
void GIOCO(Board& VAR_s, DirectionSteps& XX_f, DirectionSteps& YY_f, int16_t& SCORE_i, int16_t& PUNTI_i, int16_t& UU_i,
           int16_t& GE_i, int16_t& EXTR_i, int16_t& SOU_i, int16_t& SBL_i);

// ---- high-score table, play-again prompt, closing picture ----
void SELEZ(int16_t& PUNTI_i, ScoreColumn& NOME_s, ScoreColumn& SCORE_s, int16_t& SOU_i, int16_t& SBL_i);
void RIGIOCA(int16_t& SOU_i, std::string& GI_s, int16_t& SBL_i);
// The answer `key` to either play-again question. "N" ends the program, after a card's closing
// tune and then `rename_back` when `closing_tune`; "S" clears the screen, writes the replay
// record and returns true; any other key returns false.
bool answer_play_again(const std::string& key, bool closing_tune, void (*rename_back)(), shared::Farewell farewell,
                       int16_t SOU_i);
int16_t FINALE_i();

// ---- sound-card menu and outside players (nothing sets SBL_i above 0) ----
void SUONI(int16_t& SBL_i);
// Runs the outside player M.SCHEDA_s with `switches` (" /q russo1") and waits for it.
void run_outside_player(std::string_view switches);
// With a sound card chosen (SBL_i > 0), runs the outside player with `switches` and returns
// true: the place then plays no speaker sound of its own. With the speaker returns false.
bool card_plays(int16_t SBL_i, std::string_view switches);
// What starts a command line and waits for it: vpc::run_and_wait unless replaced. Returns the
// runner it replaces, so that a recorder can be put in and taken out again.
using CommandRunner = std::function<void(std::string_view)>;
CommandRunner replace_command_runner(CommandRunner runner);
// The command "ren FROM TO" on names of the current directory: a plain name, or "*.EXT" for
// every file with that extension. A failure is left unreported and the game goes on.
void ren(std::string_view from, std::string_view to);
// The three renames that give the players and the sound files their resting names, in the
// order of each quitting path.
void rename_back_after_game();    // "*.voc", "vplay.exe", "play.exe": the quit and SELEZ
void rename_back_after_prompt();  // "vplay.exe", "play.exe", "*.voc": RIGIOCA

// ---- play ----

}  // namespace bruvio35
