// The built-in board: the table's invariants, and LETTURA's wall variants under a scripted
// random source; the board's cells and the draws of the creature's floor cell.
#include "shared/builtin_board.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace shared {
namespace {

// The width check is an ASSERT because the flood fill further down indexes rows by column number
// and would read past a shorter row. A closed outer edge and a single connected floor together
// mean that no floor cell is cut off from the start.
TEST(BuiltinTable, ClosedConnectedAndRowTwoAsFixed) {
  for (const std::string_view row : kBuiltinRows) {
    ASSERT_EQ(row.size(), 196u);
    EXPECT_EQ(row.find_first_not_of("1 "), std::string_view::npos);
    EXPECT_EQ(row.front(), '1');
    EXPECT_EQ(row.back(), '1');
  }
  EXPECT_EQ(kBuiltinRows[0], std::string(196, '1'));
  EXPECT_EQ(kBuiltinRows[32], std::string(196, '1'));
  EXPECT_EQ(kBuiltinRows[1],
            "11 11 11111111111111111111111111111111111111111                    111111111111111111"
            "              1111111111111111111111111111111111111111111111111111111111111111111111"
            "11111111111              11");

  // Every floor cell can be reached from the start (3, 2) by straight steps.
  auto floor = [](int x, int y) { return kBuiltinRows[y - 1][x - 1] == ' '; };
  ASSERT_TRUE(floor(3, 2));
  std::set<std::pair<int, int>> seen{{3, 2}};
  std::deque<std::pair<int, int>> todo{{3, 2}};
  // Breadth-first fill over floor cells. A cell enters the queue only when it is first put into
  // `seen`, so the loop ends even where corridors form rings.
  while (!todo.empty()) {
    const auto [x, y] = todo.front();
    todo.pop_front();
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const int nx = x + dx, ny = y + dy;
      // The order of the tests matters: the bounds come before `floor`, which indexes the table
      // unchecked, and the insert comes last so that `seen` holds floor cells alone. That makes
      // comparing its size with the floor count a full test of reachability.
      if (nx >= 1 && nx <= 196 && ny >= 1 && ny <= 33 && floor(nx, ny) && seen.insert({nx, ny}).second)
        todo.emplace_back(nx, ny);
    }
  }
  std::size_t floor_cells = 0;
  for (const std::string_view row : kBuiltinRows)
    for (const char c : row) floor_cells += c == ' ';
  EXPECT_EQ(seen.size(), floor_cells);
}

// A random source that gives `value` for the draw of cell (x, y) and 0 for every other.
struct Scripted {
  int x = 0, y = 0;
  float value = 0;
  // Held by pointer so that copies of the source advance one count, and so that the const call
  // operator can change it.
  std::shared_ptr<int> draws = std::make_shared<int>(0);
  float operator()() const {
    const int n = (*draws)++;
    // Draws are numbered from 0, row by row with the column running fastest. Cell (98, 2) is draw
    // 1 * 196 + 97 = 293. The 0 given to the other cells makes their draw 1, which leaves a wall
    // as it is.
    return n == (y - 1) * 196 + (x - 1) ? value : 0.0f;
  }
};

constexpr float kDraw3 = 0.5f;   // INT(RND * 4) + 1 = 3
constexpr float kDraw4 = 0.99f;  // 4

// Builds a whole board with one chosen draw and returns the code of that cell. `draws`, when
// given, receives how many random numbers the build took.
std::string built_cell(int x, int y, float value, int* draws = nullptr) {
  auto VAR = std::make_unique<Board>();
  BoardRows BASE;
  DirectionSteps XX{}, YY{};
  int16_t UU = 350;
  Scripted source{x, y, value};
  LETTURA(BASE, *VAR, XX, YY, UU, source);
  if (draws) *draws = *source.draws;
  return (*VAR)[x][y];
}

// The first wall of column x among rows 2 to 32, from the top or from the bottom.
int wall_row(int x, bool from_bottom = false) {
  for (int i = 2; i <= 32; ++i) {
    // From the bottom, i = 2 gives row 32 and i = 32 gives row 2. Rows 1 and 33 are left out
    // because they are solid wall and have cases of their own.
    const int y = from_bottom ? 34 - i : i;
    if (kBuiltinRows[y - 1][x - 1] == '1') return y;
  }
  return 0;
}

// The cases stand in pairs on both sides of each column limit: 97 and 98, 150 and 151, 195 and
// 196. Where a variant is refused, the expected code is the plain wall "1", not the other variant.
TEST(Lettura, WallVariantsByPlace) {
  struct Case {
    const char* place;
    int x, y;
    float value;
    const char* code;
  };
  const Case cases[] = {
      {"column 97 stays a wall", 97, wall_row(97), kDraw3, "1"},
      {"column 98 becomes a variant", 98, wall_row(98), kDraw3, "A"},
      {"column 98 is never green", 98, wall_row(98), kDraw4, "1"},
      {"column 150 becomes only a variant", 150, wall_row(150), kDraw3, "A"},
      {"column 150 is never green", 150, wall_row(150), kDraw4, "1"},
      {"column 151 low down becomes green", 151, wall_row(151, true), kDraw4, "B"},
      {"column 151 low down becomes a variant", 151, wall_row(151, true), kDraw3, "A"},
      {"draws 1 and 2 leave the wall", 151, wall_row(151, true), 0.3f, "1"},
      {"column 195 becomes green", 195, wall_row(195), kDraw4, "B"},
      {"column 196 stays a wall", 196, 10, kDraw3, "1"},
      {"row 1 stays a wall", 120, 1, kDraw3, "1"},
      {"row 33 stays a wall", 170, 33, kDraw4, "1"},
      {"the start cell stays floor", 3, 2, kDraw3, " "},
      {"floor never changes", 86, 2, kDraw4, " "},
  };
  for (const Case& c : cases) EXPECT_EQ(built_cell(c.x, c.y, c.value), c.code) << c.place;
}

TEST(Lettura, OneDrawPerCellAndTheDirectionTable) {
  int draws = 0;
  built_cell(1, 1, 0, &draws);
  // 33 rows * 196 columns = 6468: floor and border cells take a draw too. `Scripted` relies on
  // this, since a skipped draw would shift the number of every later cell.
  EXPECT_EQ(draws, 6468);

  auto VAR = std::make_unique<Board>();
  BoardRows BASE;
  DirectionSteps XX{}, YY{};
  int16_t UU = 0;
  LETTURA(BASE, *VAR, XX, YY, UU, [] { return 0.0f; });
  // XX holds the row steps and YY the column steps. Entry 0 is no step, 1 to 4 are the straight
  // steps and 5 to 8 the diagonals; entry 5, for example, is (-1, -1).
  const DirectionSteps rows = {0, 0, -1, 0, 1, -1, 1, -1, 1};
  const DirectionSteps columns = {0, 1, 0, -1, 0, -1, -1, 1, 1};
  EXPECT_EQ(XX, rows);
  EXPECT_EQ(YY, columns);
  // BASE counts its rows from 1, the table from 0.
  EXPECT_EQ(BASE[2], kBuiltinRows[1]);
  EXPECT_EQ(UU, 0);
}

TEST(Lettura, TwoBuildsShareTheirCorridors) {
  auto first = std::make_unique<Board>();
  auto second = std::make_unique<Board>();
  BoardRows BASE;
  DirectionSteps XX{}, YY{};
  int16_t UU = 0;
  int n = 0;
  LETTURA(BASE, *first, XX, YY, UU, [&n] { return static_cast<float>((n++ * 7919) % 1000) / 1000.0f; });
  // `n` runs on from the first build, so it reaches 12935 here; 12935 * 104729 is about 1.35
  // billion and still fits an int. Both sequences are the same on each run, which keeps the test
  // repeatable.
  LETTURA(BASE, *second, XX, YY, UU, [&n] { return static_cast<float>((n++ * 104729) % 1000) / 1000.0f; });
  int differing_walls = 0;
  for (int x = 1; x <= 196; ++x)
    for (int y = 1; y <= 33; ++y) {
      const bool floor1 = (*first)[x][y] == " ", floor2 = (*second)[x][y] == " ";
      EXPECT_EQ(floor1, floor2) << x << "," << y;
      differing_walls += (*first)[x][y] != (*second)[x][y];
    }
  // Without a difference somewhere in the walls, the equal floors above would prove nothing about
  // the random draws.
  EXPECT_GT(differing_walls, 0);
}

TEST(BoardCells, OutsideTheArrayReadsEmptyAndIsNotWritten) {
  auto VAR = std::make_unique<Board>();
  set_cell(*VAR, 197, 5, "1");
  set_cell(*VAR, -1, 5, "1");
  set_cell(*VAR, 4, 34, "1");
  // The last column and row still belong to the board, so the bounds check must not be one too
  // strict.
  set_cell(*VAR, 196, 33, "B");
  EXPECT_EQ(cell(*VAR, 197, 5), "");
  EXPECT_EQ(cell(*VAR, 4, -1), "");
  EXPECT_EQ(cell(*VAR, 196, 33), "B");
}

// A scripted source of whole numbers that records the range of each draw.
std::deque<int16_t> scripted_wholes;
std::vector<std::pair<int, int>> drawn_ranges;
// Hands out the queued values in order without checking them against the range. The queue must
// hold one value for each draw, as `front` on an empty deque is undefined.
int16_t scripted_whole(int low, int high) {
  drawn_ranges.emplace_back(low, high);
  const int16_t value = scripted_wholes.front();
  scripted_wholes.pop_front();
  return value;
}

// The draws of the creature's floor cell: column (1..the columns given), row and, when asked,
// kind, again after a cell that is not floor.
TEST(BoardCells, TheCreaturesFloorCellDrawsColumnRowAndKindUntilFloor) {
  using Ranges = std::vector<std::pair<int, int>>;
  auto VAR = std::make_unique<Board>();
  for (auto& column : *VAR) column.fill("1");
  set_cell(*VAR, 146, 20, " ");
  set_cell(*VAR, 150, 10, " ");
  int16_t column = 0, row = 0, kind = 0;

  // The first three values hit the wall at (3, 3), so column, row and kind are all drawn again,
  // and the kind 1 of the failed try is dropped for 2.
  scripted_wholes = {3, 3, 1, 146, 20, 2};
  drawn_ranges.clear();
  random_floor_cell(*VAR, 146, column, row, &kind, scripted_whole);
  EXPECT_EQ(column, 146);
  EXPECT_EQ(row, 20);
  EXPECT_EQ(kind, 2);
  EXPECT_EQ(drawn_ranges, (Ranges{{1, 146}, {1, 32}, {1, 2}, {1, 146}, {1, 32}, {1, 2}}));

  // With a null kind there are just two draws per try; the column range now spans the full 196,
  // while the row still stops at 32.
  scripted_wholes = {150, 10};
  drawn_ranges.clear();
  random_floor_cell(*VAR, kBoardColumns, column, row, nullptr, scripted_whole);
  EXPECT_EQ(column, 150);
  EXPECT_EQ(row, 10);
  EXPECT_EQ(drawn_ranges, (Ranges{{1, 196}, {1, 32}}));
}

}  // namespace
}  // namespace shared
