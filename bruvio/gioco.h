// The play of one game: the locals of GIOCO, and the steps of its pass, each a function of its
// own, run in the pass's order.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "bruvio/module.h"
#include "shared/counters.h"
#include "shared/play_window.h"
#include "shared/probe.h"
#include "shared/random_whole.h"
#include "shared/text_screen.h"

namespace bruvio {

using Picture = std::array<uint16_t, 280>;
using BigPicture = std::array<uint16_t, 500>;
using MapPicture = std::array<uint16_t, 4000>;
using shared::Probe;

// What a step asks of the pass.
enum class Flow {
  Go,       // on to the next step
  EndPass,  // the pass ends here
  Redraw,   // straight to the window redraw at the end of the pass
  Death,    // the game ends
};

struct Gioco : shared::HeroProbes,
               shared::ItemDraws {
  Gioco(Board& var, DirectionSteps& xx, DirectionSteps& yy, int16_t& score, int16_t& punti, int16_t& uu, int16_t& ge,
        int16_t& extr, int16_t& sou)
      : VAR_s(var), XX_f(xx), YY_f(yy), SCORE_i(score), PUNTI_i(punti), UU_i(uu), GE_i(ge), EXTR_i(extr), SOU_i(sou) {}

  // Parameters. The board reaches the play only as VAR_s: no step reads the module's board.
  Board& VAR_s;
  DirectionSteps& XX_f;
  DirectionSteps& YY_f;
  int16_t& SCORE_i;
  int16_t& PUNTI_i;
  int16_t& UU_i;
  int16_t& GE_i;
  int16_t& EXTR_i;
  int16_t& SOU_i;

  // Pictures, in loading order.
  Picture ANG_i{}, TOP_i{}, DTO2_i{}, TOINV_i{}, DTINV_i{}, T2_i{}, T2INV_i{}, RISO_i{}, SPAZ_i{}, CC_i{}, CCINV_i{},
      FRON_i{}, PESCE_i{}, MOST_i{}, MOST2_i{}, MORT_i{}, BOTTI_i{}, BT_i{}, BB_i{}, BOPO_i{}, BOINV_i{}, B2INV_i{},
      B2_i{}, BBO2_i{}, BBINV_i{}, BCINV_i{}, MOMOR_i{}, MOMO2_i{}, INDIG_i{}, INDI2_i{}, WATER_i{}, MOR2_i{}, CAC1_i{},
      CAC2_i{}, VECH_i{}, VECH2_i{}, VMOR_i{}, VMOR2_i{}, TORTA_i{}, ANG2_i{}, ANG3_i{}, MOF_i{}, MOF2_i{}, ESCR_i{};
  MapPicture SCHEM_i{};
  Picture FUNGO_i{}, AVVEL_i{};
  BigPicture BRDOR_i{}, BRDOR2_i{};
  Picture FRUTTA_i{}, SFOR_i{}, SONN_i{};

  // The pass and the screens.
  int16_t SCH_i = 0;         // 1 while the overview mode is shown
  int16_t CONTR_i = 0;       // 0: the play window is redrawn at the end of the pass
  int16_t MAX_i = 0;         // age of the game in passes
  std::string X_s;           // the key polled in this pass
  std::string R_s;           // its last character: the move key
  int16_t M_i = 0, G_i = 0;  // pixel x and y of the cell being redrawn
  float X_f = 0, Y_f = 0;    // board row and column being redrawn
  int16_t DAD_i = 0;
  double RITA2_d = 0;  // counter of the per-pass wait

  // Hero.
  int16_t J_i = 0, K_i = 0;              // pixel position in the play window
  int16_t JJ_i = 0, KK_i = 0;            // board column and row
  int16_t IN_i = 0, HH_i = 0;            // window origin
  float ZJ_f = 0, ZK_f = 0;              // offsets of the dot on the overview map
  int16_t BLOC_i = 0;                    // 1: this pass's move was blocked
  int16_t C_i = 0;                       // 1: the last walk frame was the first of its pair
  std::string VVV_s;                     // code of the item taken in this pass
  int16_t FAME_i = 0;                    // hunger
  int16_t DISP_i = 0;                    // energy
  int16_t MANG_i = 0;                    // stomach fill
  int16_t STIT_i = 0;                    // 1: bowels ready
  int16_t GOL_i = 0, PUP_i = 0;          // toilet wait and its count
  int16_t TT_i = 0, LG_i = 0, HG_i = 0;  // toilet frame, gauge blocks erased, column right of the gauge
  int16_t GIO_i = 0, GIA_i = 0;          // where the cell ahead is erased
  int16_t HD_i = 0;                      // 1: the green wall was touched
  int16_t FGO_i = 0;                     // 1: a poison mushroom was eaten
  int16_t NN_i = 0;                      // counted passes since the last item
  int16_t FH_i = 0;                      // counted passes since the last message at (23, 23)
  int16_t JK_i = 0, AA_i = 0;            // loop counters
  std::string PARO_s;                    // the constipation message
  std::string SOUN_s, SOB_s;             // tunes of taking an item and of taking excrement

  // Generator.
  // (the draws and the announced cell: shared::ItemDraws)
  std::string VARCO_s;

  // Sleep.
  int16_t MOVIE_i = 0;  // idle counter

  // Creature and immunity.
  int16_t VC_i = 0;                // 1 monster, 2 old man
  int16_t RMOS_i = 0, CMOS_i = 0;  // its column and row
  int16_t RCON_i = 0, CCON_i = 0;  // the cell it left
  std::string CORPO_s;
  int16_t ESMUZ_i = 0, F_i = 0;
  std::string VAIN_s;
  int16_t DIS_i = 0;
  int16_t ABRIG_i = 0, ABCOL_i = 0, ABRCON_i = 0, ABCCON_i = 0;
  int16_t JN_i = 0, KN_i = 0, JC_i = 0, KC_i = 0;
  int16_t GG_i = 0, SU_i = 0, L_i = 0, A_i = 0;
  int16_t IMM_i = 0, AM_i = 0, MAM_i = 0, IMU_i = 0;
};

// One side of the hero's move: the cell ahead, its probes and the pictures of the side.
struct Side {
  int dx, dy;           // the cell ahead, from the hero's cell
  Probe Gioco::*touch;  // toilet, green wall and take probe
  Picture Gioco::*toilet_even, Gioco::*toilet_odd;
  Picture Gioco::*eating, Gioco::*eating_immune;
  Probe Gioco::*block[4];
};
inline void clear_ahead(Gioco& g, const Side& s) { set_cell(g.VAR_s, g.JJ_i + s.dx, g.KK_i + s.dy, ' '); }
// Where the cell ahead is erased on the screen (GIA_i, GIO_i).
void erase_position(Gioco& g, const Side& s);
// The toilet ahead: its use with the bowels ready, or the straining at it (toilet.cpp).
void use_toilet(Gioco& g, const Side& s);
void strain(Gioco& g, const Side& s);

// The whole game: set-up, passes until a death. Esc ends the program from inside. (Edition
// 3.5's GIOCO also takes the sound-card choice and ends at the reset key too.)
void GIOCO(Board& VAR_s, DirectionSteps& XX_f, DirectionSteps& YY_f, int16_t& SCORE_i, int16_t& PUNTI_i, int16_t& UU_i,
           int16_t& GE_i, int16_t& EXTR_i, int16_t& SOU_i);

void set_up(Gioco& g);
void place_creature(Gioco& g);  // the set-up's placement
void load_pictures(Gioco& g);
// One pass; Flow::Death when the game ends.
Flow pass(Gioco& g);

// The head of the pass (steps 1 to 8, commands.cpp) and the play screens (screen.cpp).
void step_head(Gioco& g);
[[noreturn]] void quit_from_play(Gioco& g);
void enter_overview(Gioco& g);
void leave_overview(Gioco& g);
void redraw_window(Gioco& g);
// A dot of the overview map at a board cell, drawn only while the overview is shown.
void map_dot(const Gioco& g, int column, int row, int colour);

void step_generator(Gioco& g);        //  9
void step_idle_and_sleep(Gioco& g);   // 10
Flow step_creature(Gioco& g);         // 11
void step_toilet_wait(Gioco& g);      // 12
Flow step_move(Gioco& g);             // 14
void step_effects(Gioco& g);          // 15
Flow step_needs(Gioco& g);            // 16
void step_points(Gioco& g);           // 17
void step_probes_and_cell(Gioco& g);  // 18
void step_end_of_move(Gioco& g);      // 19

// Small tools of the steps.
using shared::random_whole;
void paste(const Picture& picture, int x, int y);
void paste(std::span<const uint16_t> picture, int x, int y);
// A paste skipped where it would not lie wholly on the 320-pixel screen (erasing a cell
// ahead beyond the window's edges).
void paste_if_on_screen(const Picture& picture, int x, int y);
using shared::print_at;
void tune(const Gioco& g, std::string_view with_sound, std::string_view without_sound);
void tone(const Gioco& g, double hz, double ticks);
using shared::add_capped;
using shared::probe_set;
using shared::probe_set_high;
using shared::sample_probe;
// The picture of an item's code as drawn in the window, or nullptr.
const Picture* item_picture(const Gioco& g, char code);

}  // namespace bruvio
