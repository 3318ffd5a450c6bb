// The credits page on a first start and the title screen: the title sprite, the hints, the
// level box and the endless block-picture animation, then the key legend and the start prompt.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "bruvio35/procedures.h"
#include "platform/pc.h"
#include "shared/farewell.h"
#include "shared/picture_format.h"
#include "shared/random_whole.h"
#include "shared/text_screen.h"
#include "shared/title_screen.h"

namespace bruvio35 {

namespace {

using Buffer = std::vector<uint16_t>;

using shared::print_at;

// Esc at any of the three key points.
[[noreturn]] void leave_to_dos(bool default_colours) { shared::leave_to_dos(FILEZERO, default_colours); }

// Takes the buffer by non-const reference because it empties it once the picture is on the screen;
// the caller must not draw from it afterwards.
void credits_page(Buffer& BRPRES) {
  const std::string rule(38, '\xcd');
  vpc::color(15);
  print_at(3, 1, "\xc9" + rule + "\xbb");
  print_at(4, 1, "\xba");
  print_at(4, 40, "\xba");
  print_at(5, 1, "\xba   Mangia, scappa e corri in bagno!   \xba");
  print_at(6, 1, "\xba  labirinto, grafica e musica  3.5    \xba");
  print_at(7, 1, "\xc8" + rule + "\xbc");
  vpc::color(43);
  print_at(4, 13, "- BRUVIO 3.5 -");
  vpc::put_block(102, 70, BRPRES, vpc::PutAction::Pset);
  // Assigning an empty vector gives back the 14000 words (28000 bytes) before the wait for a key,
  // not when PRESENTA returns.
  BRPRES = Buffer();
  vpc::color(15);
  print_at(23, 13, "Premi un tasto...");
  if (vpc::wait_key() == "\x1b") leave_to_dos(true);
}

void draw_title_screen(const Buffer& BRGRA) {
  vpc::put_block(38, 3, BRGRA, vpc::PutAction::Pset);

  const std::string rule(38, '\xcd');
  vpc::color(15);
  print_at(9, 41, "\xc9" + rule + "\xbb");
  // The blank after \xba also ends the hex escape: a letter from a to f directly behind it would
  // be read as one more hex digit. Each text is 40 characters wide, to fill columns 41 to 80 under
  // the rule.
  static constexpr std::array<const char*, 6> kHints = {
      "\xba Stai attento a non mangiare troppo!! \xba", "\xba E   stai  attento   al  mostro o  al \xba",
      "\xba vecchio. Per  poterli  uccidere devi \xba", "\xba bere il vino magico. E per finire... \xba",
      "\xba mangia  spesso e  mangia la frutta o \xba", "\xba la verdura per andare in bagno!!!    \xba"};
  for (int i = 0; i < 6; ++i) print_at(10 + i, 41, kHints[static_cast<std::size_t>(i)]);
  print_at(16, 41, "\xc8" + rule + "\xbc");

  shared::level_choice_box();
}

enum class Half { First, Second };

// One half-cycle of the animation over `rows` (set MM_i); true once a level key has been taken.
bool paint_half(Half half, const BlockRows& rows, int16_t MM_i, int16_t RUZ_i, int16_t& UU_i, int16_t& EXTR_i,
                int16_t& ABA_i) {
  // RUZ_i picks the sweep: 1 goes from column 1 to 40, another value from 40 down to 1. The index
  // below counts up from 1 in both cases, so the second sweep paints the row mirrored, its first
  // code landing in column 40.
  const int C_i = RUZ_i == 1 ? 1 : 40;
  const int F_i = RUZ_i == 1 ? 40 : 1;
  const int D_i = RUZ_i == 1 ? 1 : -1;
  for (int X = 3; X <= 15; ++X) {
    int index = 0;  // H_i in the first half, L_i in the second
    for (int Y = C_i; D_i > 0 ? Y <= F_i : Y >= F_i; Y += D_i) {
      // The keyboard is polled before each cell, not once per picture of 13 * 40 = 520 cells, so a
      // level key acts at once. Only small letters match; a capital P is read and dropped.
      const std::string X_s = vpc::inkey();
      if (X_s == "\x1b") leave_to_dos(false);
      if (X_s == "p") {
        vpc::sound(3000, half == Half::First ? 0.4 : 0.3);
        UU_i = 350;
        EXTR_i = 0;
        return true;
      }
      // Unlike "p", this level leaves UU_i as the caller passed it.
      if (X_s == "e") {
        EXTR_i = 30;
        vpc::sound(half == Half::First ? 2500 : 3000, half == Half::First ? 0.4 : 0.3);
        return true;
      }
      ++index;
      const std::string& row = rows[X][MM_i];
      // A row shorter than 40 codes yields '\0' for the missing ones, which keeps the index inside
      // the string.
      const char code = index <= static_cast<int>(row.size()) ? row[index - 1] : '\0';
      vpc::color(shared::block_colour(code));
      print_at(X + 7, Y, "\xdb");
      if (M.BEP2_i == 1) vpc::busy_wait(static_cast<long>(kRITARDO_d));
      // The tune starts after the first cell of the first second half, and not on a replay. ABA_i
      // belongs to run_animation, so it stays set over later cycles and the tune is not repeated.
      if (half == Half::Second && M.RESE_i == 0 && ABA_i == 0) {
        ABA_i = 1;
        vpc::play("O4l50eap30eap30eap30eap30dgp10dg");
        vpc::play("p10eap10eap10g>c<g>c<g>c<g>c<");
        vpc::play("p10eap30eap30eap30eap30dgp10dgp10<a>d<a>d<a>d<a>d<a>d");
      }
    }
  }
  return false;
}

void run_animation(const BlockRows& TOPO_s, const BlockRows& DTO_s, int16_t& UU_i, int16_t& EXTR_i) {
  int16_t ABA_i = 0;
  for (;;) {
    int16_t RUZ_i = shared::random_whole(1, 2);
    // Drawn once per cycle, so both halves show the same set, while the direction is drawn anew
    // for each half.
    const int16_t MM_i = shared::random_whole(1, 2);
    if (paint_half(Half::First, TOPO_s, MM_i, RUZ_i, UU_i, EXTR_i, ABA_i)) return;
    RUZ_i = shared::random_whole(1, 2);
    if (paint_half(Half::Second, DTO_s, MM_i, RUZ_i, UU_i, EXTR_i, ABA_i)) return;
  }
}

}  // namespace

void PRESENTA(BlockRows& TOPO_s, BlockRows& DTO_s, int16_t& UU_i, int16_t& GE_i, int16_t& EXTR_i, int16_t& /*SBL_i*/) {
  Buffer BRGRA(7300);
  Buffer BRPRES(14000);
  vpc::bload("brgra.grh", BRGRA);
  vpc::bload("brpres33.grf", BRPRES);
  vpc::randomize(vpc::timer());
  vpc::screen(vpc::Mode::Vga320);
  vpc::cls();
  if (M.RESE_i == 0) credits_page(BRPRES);

  vpc::screen(vpc::Mode::Ega640);
  vpc::cls();
  // The rows must be filled before the animation, which reads its codes from them.
  shared::read_block_pictures(TOPO_s, DTO_s);
  draw_title_screen(BRGRA);
  run_animation(TOPO_s, DTO_s, UU_i, EXTR_i);

  // The value step_play_screen tests for before it builds the play screen.
  GE_i = 2;
  shared::scroll_up(22);
  key_legend();
  BRGRA = Buffer();
  if (vpc::wait_key() == "\x1b") leave_to_dos(false);
}

}  // namespace bruvio35
