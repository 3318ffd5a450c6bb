// The play of the built-in board: the locals of one game, and the steps of its pass. Each step
// is a function of its own, run in the pass's order by GIOCO.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "bruvio35/module.h"
#include "shared/counters.h"
#include "shared/play_window.h"
#include "shared/probe.h"
#include "shared/random_whole.h"
#include "shared/text_screen.h"

namespace bruvio35 {

using shared::Probe;
// A picture buffer, created with its number of 16-bit elements.
using PictureBuffer = std::vector<uint16_t>;

// What a step asks of the pass.
enum class Flow {
  Go,          // on to the next step
  EndPass,     // the pass ends here
  PageChange,  // straight to the window redraw at the end of the pass
  Leave,       // the game ends
};

// The 63 picture buffers, named as the program names them.
struct PlayPictures {
  PictureBuffer ANG, TOP, DTO2, TOINV, DTINV, T2, T2INV, RISO, PASTA, SPAZ, CC, CCINV, FRON, PESCE, MOST, MOST2, MORT,
      BOTTI, MEDICI, MOUTAI, PACCO, BT, BB, BOPO, BOINV, B2INV, B2, BBO2, BBINV, BCINV, MOMOR, MOMO2, INDIG, INDI2,
      WATER, MOR2, CAC1, CAC2, CAC1IMM, CAC2IMM, VECH, VECH2, VMOR, VMOR2, TORTA, ANG2, ANG3, MOF, MOF2, ESCR, SCHEM,
      FUNGO, FUNGOBUO, AVVEL, BRDOR, BRDOR2, FRUTTA, VERDURA, SFOR, SONN, SFORIMM, UBRI, UBRI2;
};

struct Gioco : shared::HeroProbes,
               shared::ItemDraws {
  // clang-format off
  Gioco(Board& var, DirectionSteps& xx, DirectionSteps& yy, int16_t& score, int16_t& punti,
        int16_t& uu, int16_t& ge, int16_t& extr, int16_t& sou, int16_t& sbl)
      : VAR_s(var), XX_f(xx), YY_f(yy), SCORE_i(score), PUNTI_i(punti), UU_i(uu), GE_i(ge),
        EXTR_i(extr), SOU_i(sou), SBL_i(sbl) {}
  // clang-format on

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
  int16_t& SBL_i;

  PlayPictures pic;

  // The pass.
  std::string X_s;                    // the key polled in this pass
  std::string R_s;                    // its last character: the move key
  std::string VVV_s;                  // code of the item taken in this pass
  int16_t CONTR_i = 0;                // 1 once the play window has had its first redraw
  int16_t MAX_i = 0;                  // age of the game
  int16_t BLOC_i = 0;                 // 1 when this pass's move was refused
  int16_t SUOCO_i = 0, COUNTE_i = 0;  // sound message shown; keyed passes since

  // Hero and window.
  int16_t J_i = 0, K_i = 0;    // pixel position in the play window
  int16_t JJ_i = 0, KK_i = 0;  // board column and row
  int16_t IN_i = 0, HH_i = 0;  // window origin
  float ZJ_f = 0, ZK_f = 0;    // offsets of his overview dot
  float ZPOSI_f = 0, ZPOSI2_f = 0;
  int16_t C_i = 0;                        // 1 when the last walking frame drawn was the first
  int16_t GIO_i = 0, GIA_i = 0;           // pixel y and x of the cell ahead
  int16_t M_i = 0, G_i = 0, TARAT_i = 0;  // the redraw's pixel position and first column

  // Toilet.
  int16_t GOL_i = 0, PUP_i = 0;                  // waiting at a toilet; passes of the wait
  int16_t STIT_i = 0;                            // 1: bowels ready
  int16_t NIENT_i = 0, CUNTA_i = 0, CABA_i = 0;  // empty-stomach visit and its message
  int16_t TT_i = 0, LG_i = 0, HG_i = 0;          // emptying animation and fill gauge end

  // Needs, points, messages.
  int16_t MANG_i = 0, FAME_i = 0, MALE_i = 0, ALCO_i = 0, AMMA_i = 0, DISP_i = 0;
  int16_t HD_i = 0, FGO_i = 0, FH_i = 0;
  int16_t NN_i = 0, PUNTO_i = 0, PUCAS_i = 0, SORPRE_i = 0, FUMUZ_i = 0;
  std::string PARO_s, SOUN_s, SOB_s, SO_s;

  // Generator.
  // (the draws and the announced cell: shared::ItemDraws)
  int16_t RALOG_i = 0;

  // Idle counter and sleep.
  int16_t MOVIE_i = 0, AUM486_i = 0, ALM486_i = 0;

  // Creature and immunity.
  int16_t RMOS_i = 0, CMOS_i = 0, VC_i = 0, RCON_i = 0, CCON_i = 0, ESMUZ_i = 0, DIS_i = 0;
  int16_t JN_i = 0, KN_i = 0, JC_i = 0, KC_i = 0, GG_i = 0, SU_i = 0;
  int16_t IMM_i = 0, AM_i = 0, MAM_i = 0, CERT_i = 0, IMU_i = 0;
  // Rounds taken off the death and kill animations with a sound card; 0 with the speaker.
  int16_t LEVA_i = 0;
  // With a sound card: the level announcement of each level has been played in this game.
  bool level2_played = false, level3_played = false;
  std::string CORPO_s;

  // High-score file as read.
  std::string NOME_s, SCORE_s;
};

// ---- set-up (gioco.cpp), pictures (pictures.cpp) and the play screen (screen.cpp) ----
void set_up(Gioco& g);
void load_pictures(Gioco& g);
void build_play_screen(Gioco& g);
void redraw_play_window(Gioco& g);
void paste(const PictureBuffer& picture, int x, int y);      // PSET
void paste_xor(const PictureBuffer& picture, int x, int y);  // XOR

// ---- the steps of one pass, in order ----
Flow head_of_pass(Gioco& g);            //  1 (Leave: reset key; Esc ends the program)
void step_play_screen(Gioco& g);        //  2
void step_generator(Gioco& g);          //  3: move key, generator and announce
void step_idle_and_sleep(Gioco& g);     //  4
void step_creature(Gioco& g);           //  5: walk, drawing, immunity clock, relocation
Flow step_contact(Gioco& g);            //  6
void step_toilet_wait(Gioco& g);        //  7
Flow step_without_key(Gioco& g);        //  8
Flow step_move(Gioco& g);               //  9
void step_toilet_message(Gioco& g);     // 10
void step_effects(Gioco& g);            // 11
Flow step_needs(Gioco& g);              // 12
void step_points(Gioco& g);             // 13
void step_probes_and_cell(Gioco& g);    // 14
void step_end_of_move(Gioco& g);        // 15
void step_window(Gioco& g, Flow flow);  // 16

// One pass; returns Flow::Leave when the game ends.
Flow pass(Gioco& g);

// ---- pieces the steps share ----
// A random whole number from a to b: INT(RND * (b - a + 1)) + a.
inline int16_t random_between(int a, int b) { return shared::random_whole(a, b); }
using shared::add_capped;
using shared::print_at;
using shared::probe_set;
using shared::probe_set_high;
using shared::sample_probe;
std::string padded(std::string_view text, std::size_t width);
void place_creature(Gioco& g);  // the set-up's placement
// The toilet of the cell ahead (items 3 and 4 of the hero's step); returns true when the take
// probe must read clear for the rest of the pass.
bool toilet_ahead(Gioco& g, int column, int row, bool touched, int side);
// Item 6 of the hero's step: the take of the item ahead.
void take_ahead(Gioco& g, int column, int row, bool touched, bool upward);
void emptying_animation(Gioco& g);

// The side of a move.
inline constexpr int kRight = 0, kLeft = 1, kDown = 2, kUp = 3;

}  // namespace bruvio35
