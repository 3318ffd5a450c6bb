#include "bruvio72/tests/walk_boards_route.h"

#include <array>
#include <functional>
#include <limits>
#include <queue>
#include <string_view>
#include <utility>

#include "bruvio72/files/board.h"

namespace bruvio72::walk {

namespace {

// Cells the hero walks on: the floor, and items whose effect a healthy hero survives. What
// lies beside the route does not matter: a green wall, a teleport, a toilet or an item acts
// only when the hero pushes on into its cell, and a step ends where he first stands squarely
// in the cell entered.
constexpr std::string_view kFloor = " ";
constexpr std::string_view kHarmlessItems = "2340+,)7$5-(*<:;/&89MV";

bool is_one_of(const std::string& code, std::string_view set) {
  return code.size() == 1 && set.find(code[0]) != std::string_view::npos;
}

struct Step {
  int dx, dy;
  // The sign that refuses this key: above the hero for horizontal keys, to his right for
  // vertical ones.
  char refusing_sign;
  bool sign_above;
  // The hero's cell as the one-way check sees it during the step: the cell left only, or both
  // the cell left and the cell entered.
  bool checked_in_both;
};

// Right and left: the cell derived from his position turns to the one entered before he
// stands in it. Down: it turns only when he stands in it. Up: it turns at the first step.
constexpr std::array<Step, 4> kSteps = {
    {{1, 0, 'L', true, true}, {-1, 0, 'D', true, true}, {0, 1, 'Y', false, false}, {0, -1, 'X', false, true}}};

const std::string& code_at(const Board& board, Cell c) { return cell(board, c.column, c.row); }

bool refused_at(const Board& board, const Step& step, Cell at) {
  const Cell sign = step.sign_above ? Cell{at.column, at.row - 1} : Cell{at.column + 1, at.row};
  const std::string& code = code_at(board, sign);
  return code.size() == 1 && code[0] == step.refusing_sign;
}

bool walkable(const std::string& code) { return is_one_of(code, kFloor) || is_one_of(code, kHarmlessItems); }

}  // namespace

Cell exit_cell(const Board& board) {
  for (int row = 1; row <= kBoardRows; ++row)
    for (int column = 1; column <= kBoardColumns; ++column)
      if (cell(board, column, row) == "U") return {column, row};
  return {};
}

std::vector<Cell> plan_route(const Board& board, Cell start) {
  const Cell exit = exit_cell(board);
  if (exit.column == 0) return {};
  const Cell goal{exit.column - 1, exit.row};

  // Cheapest route, an item a little dearer than the floor so that few are eaten on the way.
  constexpr int kUnreached = std::numeric_limits<int>::max();
  std::array<std::array<int, kBoardRows + 2>, kBoardColumns + 2> cost{};
  std::array<std::array<Cell, kBoardRows + 2>, kBoardColumns + 2> from{};
  for (auto& column : cost) column.fill(kUnreached);
  using Entry = std::pair<int, Cell>;
  auto later = [](const Entry& a, const Entry& b) { return a.first > b.first; };
  std::priority_queue<Entry, std::vector<Entry>, decltype(later)> open(later);
  cost[start.column][start.row] = 0;
  open.push({0, start});
  while (!open.empty()) {
    const auto [spent, at] = open.top();
    open.pop();
    if (spent != cost[at.column][at.row]) continue;
    if (at == goal) break;
    for (const Step& step : kSteps) {
      const Cell to{at.column + step.dx, at.row + step.dy};
      if (to.column < 1 || to.column > kBoardColumns || to.row < 1 || to.row > kBoardRows) continue;
      const std::string& code = code_at(board, to);
      if (!walkable(code)) continue;
      if (refused_at(board, step, at) || (step.checked_in_both && refused_at(board, step, to))) continue;
      const int next = spent + (code == " " ? 1 : 4);
      if (next < cost[to.column][to.row]) {
        cost[to.column][to.row] = next;
        from[to.column][to.row] = at;
        open.push({next, to});
      }
    }
  }
  if (cost[goal.column][goal.row] == kUnreached) return {};
  std::vector<Cell> route{goal};
  while (!(route.back() == start)) route.push_back(from[route.back().column][route.back().row]);
  return {route.rbegin(), route.rend()};
}

std::string describe(Cell c) { return "(" + std::to_string(c.column) + ", " + std::to_string(c.row) + ")"; }

}  // namespace bruvio72::walk
