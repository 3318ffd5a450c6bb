#include "bruvio72/tests/walk_boards_drive.h"

#include <cstdint>
#include <string>
#include <vector>

#include "bruvio72/files/board.h"
#include "bruvio72/play/gioco.h"
#include "bruvio72/procedures.h"
#include "bruvio72/tests/play_state.h"
#include "bruvio72/tests/walk_boards_route.h"
#include "platform/keyboard/keyboard.h"
#include "platform/machine/machine.h"
#include "platform/pc.h"
#include "platform/screen/png.h"
#include "platform/screen/screen.h"

namespace bruvio72::walk {

namespace {

using namespace testing;

using namespace std::string_literals;

std::string arrow_toward(Cell from, Cell to) {
  if (to.column > from.column) return "\0M"s;
  if (to.column < from.column) return "\0K"s;
  if (to.row > from.row) return "\0P"s;
  return "\0H"s;
}

std::string key_name(const std::string& key) {
  switch (key.back()) {
    case 'M': return "right";
    case 'K': return "left";
    case 'P': return "down";
    default: return "up";
  }
}

// Hunger, stomach, drink, cholesterol, sickness and temperatures back to a healthy hero's, so
// that no need ends a long walk; and the item count above its limit, so that the generator
// places nothing on the route. The move and its probes are left alone.
void keep_alive(Gioco& g) {
  g.FAME_i = 0;
  g.MANG_i = 0;
  g.ALCO_i = 0;
  g.COLESTE_i = 0;
  g.AMMA_i = 0;
  set_body_temperature(36.6f);
  set_outside_temperature(20.0f);
  set_items_on_board(static_cast<int16_t>(g.MASOG_i + 1));
}

vpc::Settings headless_settings() {
  vpc::Settings settings;
  settings.headless = true;
  settings.audio = "none";
  settings.clock_start = "2024-03-01 12:00:00";
  return settings;
}

// A pass in which the hero does not move is no fault while the creature stands in his way or
// an item is taken; this many in a row is.
constexpr int kStillPassesLimit = 400;
// No step between neighbouring cells takes this many passes (20 make a column, 8 a row).
constexpr int kStepPassesLimit = 1200;

}  // namespace

Spot standing_in(Cell c) {
  const auto IN = static_cast<int16_t>(7 * ((c.column - 1) / 7));
  const auto HH = static_cast<int16_t>(11 * ((c.row - 1) / 11));
  return {static_cast<int16_t>(16 + 40 * (c.column - IN - 1)), static_cast<int16_t>(16 * (c.row - HH - 1)), IN, HH};
}

HeadlessPlay::HeadlessPlay(int board, int seed) : machine_(headless_settings()) {
  // As the main loop leaves it for a new game on a slow machine: the processor choice 0.
  M = Module72{};
  M.BEP_i = -30;
  set_delay_flag(0);
  M.FILESCHE_s[1] = "schema";
  for (int n = 2; n <= 8; ++n) M.FILESCHE_s[n] = "schema" + std::to_string(n);
  set_board_number(static_cast<int16_t>(board));
  set_unlocked_boards(static_cast<int16_t>(board));
  set_frame_theme(1);
  set_sound_off(true);  // sound off: nothing to hear, and the tunes would only take virtual time
  vpc::randomize(static_cast<double>(seed));
  LETTURA(M.BASE_s, M.VAR_s);
}

void HeadlessPlay::start() {
  game_ = std::make_unique<Gioco>(M.AXX_i, M.AYY_i, M.SCORE_i, M.PUNTI_i, M.GE_i);
  set_up(*game_);
  game_->GE_i = 2;
  press("");  // builds the play screen and draws the window
}

Flow HeadlessPlay::press(const std::string& key) {
  keep_alive(*game_);
  if (!key.empty()) machine_.keyboard().type(key);
  const Flow flow = pass(*game_);
  ++passes_;
  if (flow == Flow::Leave) ended_ = true;
  return flow;
}

bool HeadlessPlay::walk(const std::vector<Cell>& route, std::string& failure) {
  std::size_t next = 1;  // the route cell he heads for
  int still = 0, step_passes = 0;
  while (next < route.size()) {
    const Spot before = hero();
    if (before == standing_in(route[next])) {
      ++next;
      step_passes = 0;
      continue;
    }
    const std::string key = arrow_toward(route[next - 1], route[next]);
    if (press(key) == Flow::Leave) {
      failure = "the game ended at " + where() + ": \"" + message_line() + "\"";
      return false;
    }
    // The first move after a page change is tested against the probes and the cell of the page
    // before: beside a green wall there, a push that way would kill. A key that moves nothing
    // renews them, as a player who looks at the new page first does.
    if (hero().IN != before.IN || hero().HH != before.HH) press("z");
    still = hero() == before ? still + 1 : 0;
    ++step_passes;
    if (still >= kStillPassesLimit || step_passes >= kStepPassesLimit) {
      failure = "stuck at " + where() + " on the way from " + describe(route[next - 1]) + " to " +
                describe(route[next]) + " with the key " + key_name(key) + ", after " + std::to_string(passes_) +
                " passes (route cell " + std::to_string(next) + " of " + std::to_string(route.size()) + ")";
      return false;
    }
  }
  return true;
}

Spot HeadlessPlay::hero() const {
  const testing::HeroSpot h = testing::hero();
  return {h.J, h.K, h.IN, h.HH};
}

std::string HeadlessPlay::where() const {
  const Spot s = hero();
  return "cell (" + std::to_string(testing::hero().JJ) + ", " + std::to_string(testing::hero().KK) + "), pixel (" +
         std::to_string(s.J) + ", " + std::to_string(s.K) + ") of the window at origin (" + std::to_string(s.IN) +
         ", " + std::to_string(s.HH) + ")";
}

std::string HeadlessPlay::message_line() {
  std::string text;
  for (int column = 1; column <= 80; ++column) text += static_cast<char>(machine_.screen().char_at(24, column));
  return text;
}

void HeadlessPlay::screenshot(const std::filesystem::path& png) { vpc::write_png(machine_.screen().render(true), png); }

WalkResult walk_board(int board, int seed, const std::filesystem::path& shot) {
  HeadlessPlay play(board, seed);
  WalkResult result;
  const std::string name = "board " + std::to_string(board) + ", seed " + std::to_string(seed) + ": ";
  const std::vector<Cell> route = plan_route(M.VAR_s, Cell{3, 2});
  result.route_cells = static_cast<int>(route.size());
  if (route.empty()) {
    result.failure = name + "no route from (3, 2) to the exit " + describe(exit_cell(M.VAR_s));
    return result;
  }
  play.start();
  if (!(play.hero() == standing_in(route.front()))) {
    result.failure = name + "the hero does not start in (3, 2) but at " + play.where();
  } else if (std::string failure; !play.walk(route, failure)) {
    result.failure = name + failure;
  } else {
    // On into the exit, beside him to the right.
    for (int step = 0; step < kStillPassesLimit && !play.ended(); ++step) play.press("\0M"s);
    result.completed = play.message_line().find("Complimenti, hai completato lo schema!!!") != std::string::npos;
    if (!result.completed)
      result.failure = name + (play.ended() ? "the game ended at " : "no exit reached from ") + play.where() + ": \"" +
                       play.message_line() + "\"";
  }
  result.passes = play.passes();
  if (!shot.empty() && !result.completed) play.screenshot(shot);
  return result;
}

}  // namespace bruvio72::walk
