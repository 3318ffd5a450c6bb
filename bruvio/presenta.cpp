// The title screen: title sprite, hints, the choice box and the block-picture animation that
// takes the level and the overview choice, then the key legend.
#include <array>
#include <string>

#include "bruvio/gioco.h"
#include "bruvio/procedures.h"
#include "platform/pc.h"
#include "shared/text_screen.h"
#include "shared/title_screen.h"

namespace bruvio {

namespace {

// Paints the title screen and animates it until the player has picked a level and an overview
// setting. PRESENTA draws the sprite and boxes, then runs the same animation stage twice, with
// CL_i 0 and then 1. Each stage repeats randomly chosen half cycles until title_key reports a key
// that ends it. The choices travel back to the caller through the UU_i, GE_i and EXTR_i
// references.
std::string repeated(char c, int times) { return std::string(static_cast<std::size_t>(times), c); }

void hint_box() {
  vpc::color(15);
  print_at(10, 41, "\xc9" + repeated('\xcd', 38) + "\xbb");
  const char* lines[] = {
      "\xba Stai attento a non mangiare troppo!! \xba", "\xba e   stai  attento   al  mostro o  al \xba",
      "\xba vecchio. Per  poterli  uccidere devi \xba", "\xba bere il vino magico. E per finire... \xba",
      "\xba ricordati di andare in bagno !!!.... \xba"};
  int row = 11;
  for (const char* line : lines) print_at(row++, 41, line);
  print_at(16, 41, "\xc8" + repeated('\xcd', 38) + "\xbc");
}

void overview_choice_box() {
  vpc::color(13);
  print_at(19, 53, "Schema globale");
  print_at(21, 55, "enza schema");
  // Picks out the key letters: column 54 repaints the "c" of "Schema", which starts at 53, and the
  // "S" completes "enza" at 55.
  vpc::color(15);
  print_at(19, 54, "c");
  print_at(21, 54, "S");
}

struct Direction {
  int C_i, F_i, D_i;
};
Direction direction(int16_t RUZ_i) { return RUZ_i == 1 ? Direction{1, 40, 1} : Direction{40, 1, -1}; }

// One half of a cycle over `rows` of picture set MM_i; true when a key ended the stage.
bool half_cycle(const BlockRows& rows, int16_t MM_i, int16_t RUZ_i, bool first_half, int16_t CL_i, int16_t& UU_i,
                int16_t& GE_i, int16_t& EXTR_i) {
  const Direction d = direction(RUZ_i);
  for (float X_f = 3; X_f <= 15; ++X_f) {
    int16_t index = 0;  // H_i in the first half, L_i in the second
    // The end test follows the sign of the step, since RUZ_i 2 runs from column 40 down to 1.
    for (float Y_f = static_cast<float>(d.C_i);
         d.D_i > 0 ? Y_f <= static_cast<float>(d.F_i) : Y_f >= static_cast<float>(d.F_i);
         Y_f += static_cast<float>(d.D_i)) {
      // Polled before each block, so a key acts in mid-picture and its tone sounds before the
      // stage ends.
      const TitleKey key = title_key(vpc::inkey(), first_half, CL_i, UU_i, GE_i, EXTR_i);
      if (key.hz > 0) vpc::sound(key.hz, key.ticks);
      if (key.ends_stage) return true;
      ++index;
      const std::string& row = rows[static_cast<std::size_t>(X_f)][static_cast<std::size_t>(MM_i)];
      // Counts blocks drawn, not columns, so a right-to-left pass mirrors the picture: its first
      // character lands in column 40.
      const std::size_t at = static_cast<std::size_t>(index - 1);
      // A row shorter than 40 characters is filled out with colour 0, which covers the blocks of
      // the previous picture.
      vpc::color(block_colour(at < row.size() ? row[at] : '\0'));
      print_at(static_cast<int>(X_f) + 7, static_cast<int>(Y_f), "\xdb");
      if (!earlier_build()) vpc::busy_wait(10000);
    }
  }
  return false;
}

// Cycles until a key ends the stage.
void animation_stage(BlockRows& TOPO_s, BlockRows& DTO_s, int16_t CL_i, int16_t& UU_i, int16_t& GE_i, int16_t& EXTR_i) {
  for (;;) {
    int16_t RUZ_i = random_whole(1, 2);
    // Drawn once per cycle, so both halves use the same picture number, while the direction is
    // drawn anew for each half.
    const int16_t MM_i = random_whole(1, 2);
    if (half_cycle(TOPO_s, MM_i, RUZ_i, true, CL_i, UU_i, GE_i, EXTR_i)) return;
    RUZ_i = random_whole(1, 2);
    if (half_cycle(DTO_s, MM_i, RUZ_i, false, CL_i, UU_i, GE_i, EXTR_i)) return;
  }
}

}  // namespace

// Matches lower case only; "p" and "e" end either stage, and in the second they leave GE_i as it
// was.
TitleKey title_key(std::string_view key, bool first_half, int16_t CL_i, int16_t& UU_i, int16_t& GE_i, int16_t& EXTR_i) {
  if (key == "p") {
    UU_i = 350;
    EXTR_i = 0;
    return {true, 3000, first_half ? 0.4 : 0.3};
  }
  if (key == "e") {
    EXTR_i = 30;
    return {true, first_half ? 2500.0 : 3000.0, first_half ? 0.4 : 0.3};
  }
  if (CL_i == 1 && (key == "s" || key == "c")) {
    GE_i = key == "s" ? 1 : 2;
    return {true, first_half ? 2500.0 : 3000.0, 0.4};
  }
  return {};
}

void PRESENTA(BlockRows& TOPO_s, BlockRows& DTO_s, int16_t& UU_i, int16_t& GE_i, int16_t& EXTR_i) {
  std::array<uint16_t, 7300> BRGRA_i{};
  vpc::bload("brgra.grh", BRGRA_i);
  // Must come before the animation, whose directions and pictures are random draws.
  vpc::randomize(vpc::timer());
  vpc::screen(vpc::Mode::Ega640);
  vpc::cls();
  shared::read_block_pictures(TOPO_s, DTO_s);
  paste(std::span<const uint16_t>(BRGRA_i), 38, 3);
  hint_box();
  shared::level_choice_box();
  animation_stage(TOPO_s, DTO_s, 0, UU_i, GE_i, EXTR_i);
  overview_choice_box();
  animation_stage(TOPO_s, DTO_s, 1, UU_i, GE_i, EXTR_i);
  shared::scroll_up(22);
  key_legend();
}

}  // namespace bruvio
