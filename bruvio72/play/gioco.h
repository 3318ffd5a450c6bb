// The play of one board: the locals of one game, and the steps of its pass. Each step is a
// function of its own, run in the pass's order by GIOCO.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "bruvio72/extras/bombs.h"
#include "bruvio72/extras/surprise.h"
#include "bruvio72/module.h"
#include "bruvio72/play/creature.h"
#include "bruvio72/play/generator.h"
#include "bruvio72/play/items.h"
#include "bruvio72/play/needs.h"
#include "bruvio72/play/toilet.h"
#include "shared/probe.h"

namespace bruvio72 {

using shared::Probe;
using KindTable = std::array<int16_t, 17>;  // elements 1..16

// What a step asks of the pass.
enum class Flow {
  Go,          // on to the next step
  EndPass,     // the pass ends here
  PageChange,  // straight to the window redraw at the end of the pass
  Leave,       // the play of the board ends
};

struct Gioco : ItemLocals,
               NeedLocals,
               ToiletLocals,
               CreatureLocals,
               GeneratorLocals,
               SurpriseLocals,
               BombLocals,
               shared::HeroProbes {
  Gioco(WholeDirectionSteps& axx, WholeDirectionSteps& ayy, int16_t& score, int16_t& punti, int16_t& ge)
      : AXX_i(axx), AYY_i(ayy), SCORE_i(score), PUNTI_i(punti), GE_i(ge) {}

  // Parameters. The board is the module's (M.VAR_s), which the play and its procedures read
  // there, so the play keeps no second name for it.
  WholeDirectionSteps& AXX_i;
  WholeDirectionSteps& AYY_i;
  int16_t& SCORE_i;
  int16_t& PUNTI_i;
  int16_t& GE_i;

  // Generator tables.
  KindTable VAMIN_i{}, VAMAX_i{}, COLOMU_i{};

  // Keys and the pass.
  std::string X_s;      // the key polled in this pass
  std::string R_s;      // the move key: the key's last character
  std::string CR_s;     // throwing direction of the next bomb
  std::string VVV_s;    // code of the cell just taken, or of a fixed teleport touched
  int16_t CONTR_i = 0;  // 1 once the play window has been drawn
  int16_t VISUA_i = 0;  // 1 when a step of this pass has redrawn the window
  int16_t BLOC_i = 0;   // 1 when this pass's move was stopped
  int16_t MAX_i = 0;    // age of the game in passes
  int16_t MOVIE_i = 0;  // idle counter

  // Hero.
  int16_t C_i = 0;        // 1 when the last walk frame was the first of its pair
  int16_t BLUCCHI_i = 0;  // skips one upward step (toilet)
  int16_t GOL_i = 0;      // 1 while waiting at a toilet
  int16_t IMM_i = 0;      // 1 while immune
  int16_t MAM_i = 0;      // immunity length
  int16_t MANG_i = 0;     // stomach fill
  int16_t HD_i = 0;       // green wall touched

  // Window drawing.
  int16_t M_i = 0, G_i = 0;  // pixel position of the cell being drawn
  int16_t TELETR_i = 0, RITORNO_i = 0;
  int16_t DOPPIO_i = 0;  // point multiplier

  // Creature and generator.
  int16_t VC_i = 0;  // creature kind: 1 monster, else old man
  std::string CORPO_s, CORPO2_s;
  int16_t MASMUZ_i = 0, MASOG_i = 0, AUM486_i = 0, ALM486_i = 0;

  // The hero's sleep: the sick sleeper's sweep.
  int16_t MAXM_i = 0, MALAT_i = 0, SUONA_i = 0, SUONA2_i = 0;

  // Tunes and messages.
  std::string SOUN_s, SOB_s, PARO_s;
  int16_t SUOCO_i = 0;  // 1 while the sound-off or sound-on message stands
};

// Set-up and the play screen.
void set_up(Gioco& g);
void load_saved_game(Gioco& g);  // resumes the saved game of slot LIVE_s
void build_play_screen(Gioco& g);

// The steps of one pass, in order.
void step_age(Gioco& g);                //  1
void step_poll_key(Gioco& g);           //  2
void step_theme_key(Gioco& g);          //  3
void step_bomb_throw(Gioco& g);         //  4
Flow step_commands(Gioco& g);           //  5
void step_build_screen(Gioco& g);       //  6
void step_move_key(Gioco& g);           //  7
void step_one_way(Gioco& g);            //  8
void step_generator(Gioco& g);          //  9
void step_idle_and_sleep(Gioco& g);     // 10
void sleep_sequence(Gioco& g);          // 10: the hero falls asleep when idle
Flow step_creature(Gioco& g);           // 11
void step_toilet_wait(Gioco& g);        // 12
Flow step_without_key(Gioco& g);        // 13
Flow step_move(Gioco& g);               // 14
void step_toilet_message(Gioco& g);     // 15
Flow step_effects(Gioco& g);            // 16
Flow step_needs(Gioco& g);              // 17
void step_points(Gioco& g);             // 18
void step_probes_and_cell(Gioco& g);    // 19
void step_end_of_move(Gioco& g);        // 20
void step_window(Gioco& g, Flow flow);  // 21

// One pass; returns Flow::Leave when the play of the board ends.
Flow pass(Gioco& g);

// Pieces of the move that other steps share.
using shared::probe_set;
using shared::probe_set_high;
using shared::sample_probe;
using shared::set_probe;
void derive_hero_cell();  // JJ_i, KK_i from J_i, K_i and the origin
// Pastes the blank cell picture unless it would lie partly off the screen.
void erase_cell_on_screen(int x, int y);
// The take test's rule: whether the code of the cell ahead is taken, by its character, whether
// a take probe touched it, and whether the items are hidden (OGINV_i 1: then only the magic
// wine "4" and the creatures "M" and "V" are taken).
bool take_allowed(std::string_view code, bool touched, int16_t OGINV_i);

}  // namespace bruvio72
