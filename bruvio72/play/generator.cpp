// The random item generator with the temperature drift, and the random numbers of the play.
#include "bruvio72/play/generator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <utility>

#include "bruvio72/files/board.h"
#include "bruvio72/play/gioco.h"
#include "bruvio72/play/items.h"
#include "bruvio72/play/sounds.h"
#include "bruvio72/procedures.h"
#include "platform/pc.h"

namespace bruvio72 {

namespace {
std::function<float()>& draw_source() {
  static std::function<float()> source;
  return source;
}
}  // namespace

float play_rnd() { return draw_source() ? draw_source()() : vpc::rnd(); }

int random_whole_wide(int low, int high) {
  const float span = static_cast<float>(static_cast<int64_t>(high) - low + 1);
  return static_cast<int>(std::floor(play_rnd() * span)) + low;
}

int16_t random_whole(int low, int high) { return static_cast<int16_t>(random_whole_wide(low, high)); }

void set_draw_source(std::function<float()> source) { draw_source() = std::move(source); }

namespace {

constexpr std::string_view kFirstDrawCodes = "2340.,-+(*'$<:;";
constexpr std::string_view kSecondDrawCodes = "657)";

bool second_draw_item(int16_t WMUZ_i) { return WMUZ_i > 2 && WMUZ_i < 7; }

// A draw from 1 to `count` whose count holds the speed factor, which the processor file may set
// to any integer. The draw is made in wide integers and brought into 16 bits: at most the top
// (no kind has such a number), and at least `lowest`, where the result indexes a table.
int16_t speed_draw(int count, int lowest) {
  return static_cast<int16_t>(std::clamp(random_whole_wide(1, count), lowest, int{INT16_MAX}));
}

// A cell chosen by the generator's column and row rules.
void choose_cell(Gioco& g, int16_t first_column, int16_t columns) {
  int16_t divisor = 7;
  MUZRIGA(g.RMUZ_i, first_column, columns, divisor);
  MUZCOL(g.CMUZ_i);
}

// Places `code` on the chosen cell when it is floor, with its dot on the overview map.
void place(Gioco& g, char code, int colour) {
  if (cell(M.VAR_s, g.RMUZ_i, g.CMUZ_i) != " ") return;
  set_cell(M.VAR_s, g.RMUZ_i, g.CMUZ_i, std::string(1, code));
  vpc::pset(2 * g.RMUZ_i + 300, g.CMUZ_i + 20, colour);
}

// The placed item would be pasted over the hero's picture.
bool over_the_hero(int x, int y) { return std::abs(x - M.J_i) < 40 && std::abs(y - M.K_i) < 16; }

}  // namespace

void generator_draws(Gioco& g) {
  if (M.CONTOG_i < g.MASOG_i) g.RALOG_i = 0;
  if (M.CONTOG_i > g.MASOG_i) g.RALOG_i = 1;
  if (g.RALOG_i == 0) {
    const float second_span = static_cast<float>(M.BEP_i) / 2.0f + 50.0f;
    g.WMUZ_i = static_cast<int16_t>(static_cast<int>(std::floor(play_rnd() * second_span)) + 1);
    g.MUZ_i = speed_draw(M.BEP_i + 100, 1);  // a kind number: from 1 up
    g.MUZTELE_i = speed_draw(M.BEP_i + 150, INT16_MIN);
    if (g.MUZ_i < g.MASMUZ_i) add_capped(M.CONTOG_i, 1);
    if (M.CONTOG_i > g.MASOG_i) g.RALOG_i = 1;
  } else {
    g.WMUZ_i = 50;
    g.MUZ_i = 50;
  }
}

void generator_placements(Gioco& g) {
  if (g.MUZTELE_i == 1 && M.SCHEMI_i >= 4) {
    g.MUZTELE_i = 0;
    if (M.SCHEMI_i == 5) choose_cell(g, 90, 106);
    else choose_cell(g, 1, 195);
    place(g, 't', 9);
  }

  g.MASMUZ_i = M.DIARREA_i == 45 ? 16 : 14;
  if (g.MUZ_i < g.MASMUZ_i) {
    g.SALTI_i = (g.MUZ_i == 11 || g.MUZ_i == 13) && M.SCHEMI_i <= 3 ? 1 : 0;
    if (g.SALTI_i == 0) {
      choose_cell(g, g.VAMIN_i[g.MUZ_i], g.VAMAX_i[g.MUZ_i]);
      place(g, kFirstDrawCodes[g.MUZ_i - 1], g.COLOMU_i[g.MUZ_i]);
    }
  }

  if (g.RALOG_i == 0 && second_draw_item(g.WMUZ_i)) {
    add_capped(M.CONTOG_i, 1);
    choose_cell(g, 1, 196);
    const int colour = g.WMUZ_i == 3 ? 13 : g.COLOMU_i[g.WMUZ_i + 10];
    place(g, kSecondDrawCodes[g.WMUZ_i - 3], colour);
  }

  int c = 0, r = 0;
  if (g.MUZ_i < g.MASMUZ_i || g.MUZTELE_i == 1 || second_draw_item(g.WMUZ_i)) {
    c = g.RMUZ_i - M.IN_i;
    r = g.CMUZ_i - M.HH_i;
  } else {
    g.WMUZ_i = 0;
  }
  if (c > 0 && c < 8 && r > 0 && r < 12) {
    const int x = 40 * c - 25, y = 16 * r - 16;
    if (!over_the_hero(x, y)) VISCHEMAB(static_cast<int16_t>(x), static_cast<int16_t>(y), g.CMUZ_i, g.RMUZ_i, 1);
  }
}

void step_generator(Gioco& g) {
  generator_draws(g);
  temperature_drift(g);
  generator_placements(g);
}

void MUZRIGA(int16_t& RMUZ_i, int16_t& MINI_i, int16_t& MAXI_i, int16_t& DIVI_i) {
  do {
    RMUZ_i = static_cast<int16_t>(MINI_i + random_whole(0, MAXI_i - 1));
  } while (RMUZ_i % DIVI_i == 0 || (RMUZ_i - 1) % DIVI_i == 0);
}

void MUZCOL(int16_t& CMUZ_i) {
  do { CMUZ_i = random_whole(1, 32); } while (CMUZ_i == 11 || CMUZ_i == 12 || CMUZ_i == 21 || CMUZ_i == 22);
}

}  // namespace bruvio72
