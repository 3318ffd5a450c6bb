// The green wall in the real play with the shipped pictures: walking into the cell next to it
// leaves the hero alive, from every side; pushing on into it kills him.
#include <string>
#include <vector>

#include "bruvio/procedures.h"
#include "bruvio/tests/play_fixture.h"

namespace bruvio::testing {
namespace {

// A small room of floor around the green wall at (4, 4), with a dead end on each side of it so
// that the hero can walk into each of its neighbours toward it. The hero starts at (3, 2).
const std::vector<std::string> kRoom = {"1111111",  //
                                        "11  111",  //
                                        "11   11",  //
                                        "1  B  1",  //
                                        "11   11",  //
                                        "111 111",  //
                                        "1111111"};

class GreenWall : public PlayTest {
 protected:
  // A new game on a board of walls but for the room, the creature walled in far away.
  void start_in_room() {
    fill_board('1');
    for (std::size_t r = 0; r < kRoom.size(); ++r)
      for (std::size_t c = 0; c < kRoom[r].size(); ++c)
        put(static_cast<int>(c + 1), static_cast<int>(r + 1), kRoom[r][c]);
    new_game();
    vpc::randomize(1);  // the same items from the generator in every run, none in the room
    run("", 1);         // the window drawn
  }

  // The room as laid, nothing taken and nothing generated in it.
  bool room_as_laid() {
    for (std::size_t r = 0; r < kRoom.size(); ++r)
      for (std::size_t c = 0; c < kRoom[r].size(); ++c)
        if (at(static_cast<int>(c + 1), static_cast<int>(r + 1)) != kRoom[r][c]) return false;
    return true;
  }
};

struct Leg {
  const std::string& key;
  int cells;  // a cell is 20 steps across, 8 down or up
};

struct Approach {
  const char* name;
  std::vector<Leg> legs;  // from the start (3, 2), the last leg into the cell beside the wall
  int column, row;        // where the walk ends
  const std::string& push;
};

// A push of a few passes: he steps to where his probes meet the wall, then the next key acts.
constexpr int kPushPasses = 8;

TEST_F(GreenWall, KillsOnAPushNotOnTheWayToIt) {
  const Approach approaches[] = {
      {"walking up from below", {{kDown, 3}, {kRight, 1}, {kDown, 1}, {kUp, 1}}, 4, 5, kUp},
      {"walking down from above", {{kRight, 1}, {kDown, 1}}, 4, 3, kDown},
      {"walking right from the left", {{kDown, 2}, {kLeft, 1}, {kRight, 1}}, 3, 4, kRight},
      {"walking left from the right", {{kDown, 1}, {kRight, 2}, {kDown, 1}, {kRight, 1}, {kLeft, 1}}, 5, 4, kLeft},
  };
  for (const Approach& a : approaches) {
    SCOPED_TRACE(a.name);
    start_in_room();
    bool alive = true;
    for (const Leg& leg : a.legs) {
      const int steps = leg.cells * (leg.key == kRight || leg.key == kLeft ? 20 : 8);
      alive = alive && run(leg.key, steps) != Flow::Death;
    }
    if (!alive) {
      ADD_FAILURE() << "died on the way, at " << g().J_i << "," << g().K_i << ": " << text_row(23);
      continue;
    }
    ASSERT_TRUE(room_as_laid());
    EXPECT_EQ(g().HD_i, 0);
    EXPECT_EQ(g().J_i, 96 + 40 * (a.column - 3)) << "did not walk the whole way";
    EXPECT_EQ(g().K_i, 16 * (a.row - 1)) << "did not walk the whole way";

    EXPECT_EQ(run(a.push, kPushPasses), Flow::Death) << "alive after the push, at " << g().J_i << "," << g().K_i;
    EXPECT_EQ(g().HD_i, 1);
    EXPECT_NE(text_row(23).find("muro verde!!!"), std::string::npos) << text_row(23);
    EXPECT_EQ(at(4, 4), 'B');
  }
}

}  // namespace
}  // namespace bruvio::testing
