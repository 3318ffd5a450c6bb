// The cells that act when the hero touches them, in the real play with the shipped pictures:
// walking into the cell next to one leaves it alone, from every side; pushing on into it
// kills at a green wall, teleports at a teleport and, moving right only, leaves by the exit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bruvio72/files/board.h"
#include "bruvio72/tests/walk_boards_drive.h"
#include "bruvio72/tests/walk_boards_fixture.h"

namespace bruvio72::walk {
namespace {

using namespace std::string_literals;

class TouchedCells : public InGameDirCopy<> {};

// A small room of floor around the cell (4, 4), with a dead end on each side of it so that the
// hero can walk into each of its neighbours toward it; walls everywhere else but a hall far
// away, closed off, for the creature.
const std::vector<std::string> kRoom = {"1111111",  //
                                        "11  111",  //
                                        "11   11",  //
                                        "1  X  1",  //
                                        "11   11",  //
                                        "111 111",  //
                                        "1111111"};
constexpr Cell kTouched{4, 4};
constexpr Cell kCreaturesHall{150, 16};

void lay_room(const std::string& code) {
  for (int column = 1; column <= kBoardColumns; ++column)
    for (int row = 1; row <= kBoardRows; ++row) set_cell(M.VAR_s, column, row, "1");
  for (std::size_t r = 0; r < kRoom.size(); ++r)
    for (std::size_t c = 0; c < kRoom[r].size(); ++c)
      set_cell(M.VAR_s, static_cast<int>(c + 1), static_cast<int>(r + 1),
               kRoom[r][c] == 'X' ? code : std::string(1, kRoom[r][c]));
  for (int column = kCreaturesHall.column - 5; column <= kCreaturesHall.column + 5; ++column)
    for (int row = kCreaturesHall.row - 5; row <= kCreaturesHall.row + 5; ++row) set_cell(M.VAR_s, column, row, " ");
}

enum class Effect { None, Death, Teleport, Exit, OtherEnd };

const char* effect_name(Effect e) {
  switch (e) {
    case Effect::None: return "nothing";
    case Effect::Death: return "death by the green wall";
    case Effect::Teleport: return "teleport";
    case Effect::Exit: return "exit";
    default: return "another end of the game";
  }
}

Effect effect_of(HeadlessPlay& play) {
  if (play.ended()) {
    const std::string line = play.message_line();
    if (line.find("muro verde!!!") != std::string::npos) return Effect::Death;
    if (line.find("Complimenti, hai completato lo schema!!!") != std::string::npos) return Effect::Exit;
    return Effect::OtherEnd;
  }
  // The teleport of board 4 carries him to another page of the board.
  return play.hero().IN != 0 || play.hero().HH != 0 ? Effect::Teleport : Effect::None;
}

struct Approach {
  const char* name;
  std::vector<Cell> route;  // from the start (3, 2), the last step toward the touched cell
  std::string push;         // the key on toward it
};

const Approach kApproaches[] = {
    {"walking up from below", {{3, 2}, {3, 3}, {3, 4}, {3, 5}, {4, 5}, {4, 6}, {4, 5}}, "\0H"s},
    {"walking down from above", {{3, 2}, {4, 2}, {4, 3}}, "\0P"s},
    {"walking right from the left", {{3, 2}, {3, 3}, {3, 4}, {2, 4}, {3, 4}}, "\0M"s},
    {"walking left from the right", {{3, 2}, {3, 3}, {4, 3}, {5, 3}, {5, 4}, {6, 4}, {5, 4}}, "\0K"s},
};

// A push of a few passes: he steps to where his probes meet the cell, then the next key acts.
constexpr int kPushPasses = 8;

TEST_F(TouchedCells, ActOnAPushNotOnTheWayToThem) {
  struct Case {
    const char* code;
    Effect pushed_from_below, from_above, from_the_left, from_the_right;
    const char* left_behind;  // the cell after the push
  };
  const Case cases[] = {
      {"B", Effect::Death, Effect::Death, Effect::Death, Effect::Death, "B"},
      {"T", Effect::Teleport, Effect::Teleport, Effect::Teleport, Effect::Teleport, "T"},
      {"t", Effect::Teleport, Effect::Teleport, Effect::Teleport, Effect::Teleport, " "},
      {"U", Effect::None, Effect::None, Effect::Exit, Effect::None, "U"},
  };
  for (const Case& c : cases) {
    const Effect pushed[] = {c.pushed_from_below, c.from_above, c.from_the_left, c.from_the_right};
    for (int a = 0; a < 4; ++a) {
      const Approach& approach = kApproaches[a];
      SCOPED_TRACE(std::string(c.code) + ", " + approach.name);
      HeadlessPlay play(4, 0);  // board 4 has a teleport destination
      lay_room(c.code);
      play.start();
      play.game().RMOS_i = kCreaturesHall.column;  // wherever the set-up put it
      play.game().CMOS_i = kCreaturesHall.row;
      std::string failure;
      if (!play.walk(approach.route, failure)) {
        ADD_FAILURE() << failure;
        continue;
      }
      play.press("");
      play.press("");
      EXPECT_EQ(effect_of(play), Effect::None) << effect_name(effect_of(play)) << " on the way, at " << play.where();
      EXPECT_EQ(play.game().HD_i, 0);
      EXPECT_EQ(cell(M.VAR_s, kTouched.column, kTouched.row), c.code);

      for (int n = 0; n < kPushPasses && effect_of(play) == Effect::None; ++n) play.press(approach.push);
      EXPECT_EQ(effect_of(play), pushed[a]) << effect_name(effect_of(play)) << " after the push, at " << play.where();
      EXPECT_EQ(cell(M.VAR_s, kTouched.column, kTouched.row), pushed[a] == Effect::None ? c.code : c.left_behind);
    }
  }
}

}  // namespace
}  // namespace bruvio72::walk
