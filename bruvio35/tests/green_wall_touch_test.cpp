// The green wall in the real play with the shipped pictures: walking into the cell next to it
// leaves the hero alive, from every side; pushing on into it kills him.
#include <string>
#include <vector>

#include "bruvio35/tests/play_fixture.h"
#include "platform/keyboard/keyboard.h"

namespace bruvio35 {
namespace {

using GreenWall = testing::PlayTest;

void press(const std::string& key) { vpc::Machine::current().keyboard().type(key); }

// A small room of floor around the green wall at (4, 4), with a dead end on each side of it so
// that the hero can walk into each of its neighbours toward it. The hero starts at (3, 2).
const std::vector<std::string> kRoom = {"1111111",  //
                                        "11  111",  //
                                        "11   11",  //
                                        "1  B  1",  //
                                        "11   11",  //
                                        "111 111",  //
                                        "1111111"};

void lay_room(Board& board) {
  for (std::size_t r = 0; r < kRoom.size(); ++r)
    for (std::size_t c = 0; c < kRoom[r].size(); ++c)
      shared::set_cell(board, static_cast<int>(c + 1), static_cast<int>(r + 1), std::string(1, kRoom[r][c]));
}

struct Leg {
  char key;   // "M", "K", "P" or "H"
  int cells;  // a cell is 20 steps across, 8 down or up
};

struct Approach {
  const char* name;
  std::vector<Leg> legs;  // from the start (3, 2), the last leg into the cell beside the wall
  int column, row;        // where the walk ends
  char push;              // the key on toward the wall
};

const Approach kApproaches[] = {
    {"walking up from below", {{'P', 3}, {'M', 1}, {'P', 1}, {'H', 1}}, 4, 5, 'H'},
    {"walking down from above", {{'M', 1}, {'P', 1}}, 4, 3, 'P'},
    {"walking right from the left", {{'P', 2}, {'K', 1}, {'M', 1}}, 3, 4, 'M'},
    {"walking left from the right", {{'P', 1}, {'M', 2}, {'P', 1}, {'M', 1}, {'K', 1}}, 5, 4, 'K'},
};

// A push of a few passes: he steps to where his probes meet the wall, then the next key acts.
constexpr int kPushPasses = 8;

TEST_F(GreenWall, KillsOnAPushNotOnTheWayToIt) {
  for (const Approach& a : kApproaches) {
    SCOPED_TRACE(a.name);
    new_game();
    walls_board();
    lay_room(game().VAR_s);
    put(150, 20, " ");  // the creature, walled in far away
    game().RMOS_i = 150;
    game().CMOS_i = 20;
    game().RALOG_i = 1;  // no items from the generator
    redraw_and_capture();

    bool alive = true;
    for (const Leg& leg : a.legs) {
      const int steps = leg.cells * (leg.key == 'M' || leg.key == 'K' ? 20 : 8);
      for (int n = 0; n < steps && alive; ++n) {
        press(std::string(1, '\0') + leg.key);
        alive = pass(game()) != Flow::Leave;
      }
    }
    if (!alive) {
      ADD_FAILURE() << "died on the way, at " << game().J_i << "," << game().K_i << ": " << text_row(24);
      continue;
    }
    EXPECT_EQ(game().HD_i, 0);
    EXPECT_EQ(game().J_i, 96 + 40 * (a.column - 3)) << "did not walk the whole way";
    EXPECT_EQ(game().K_i, 16 * (a.row - 1)) << "did not walk the whole way";
    EXPECT_EQ(at(4, 4), "B");

    for (int n = 0; n < kPushPasses && alive; ++n) {
      press(std::string(1, '\0') + a.push);
      alive = pass(game()) != Flow::Leave;
    }
    EXPECT_FALSE(alive) << "alive after the push, at " << game().J_i << "," << game().K_i;
    EXPECT_EQ(game().HD_i, 1);
    EXPECT_NE(text_row(24).find("muro verde!!!"), std::string::npos) << text_row(24);
    EXPECT_EQ(at(4, 4), "B");
  }
}

}  // namespace
}  // namespace bruvio35
