// A board's cells as the play meets them: the pages of the play window, which cells the hero
// stands on, and his walks across the board under the move rules.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace assets_test {

constexpr int kColumns = 196, kRows = 33, kPageColumns = 7, kPageRows = 11;

using Place = std::pair<int, int>;  // column, row

// Floor and items: the cells the hero stands on.
constexpr std::string_view kWalkable = " 2345-0$+).7(6'<:;/&89MV,*";
// Walls of every kind: walls, wall variants, green, hot and ice walls.
constexpr std::string_view kWalls = "1ABGF";
// Cells a hero may pass only at a risk: mushroom, surprise box, excrement, toilet.
constexpr std::string_view kHazards = ".'/&6";

inline bool is_in(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

class BoardCells {
 public:
  explicit BoardCells(std::vector<std::string> rows) : rows_(std::move(rows)) {}
  // The code of cell (x, y), or 0 outside the board.
  char at(int x, int y) const {
    if (x < 1 || y < 1 || y > static_cast<int>(rows_.size())) return 0;
    const auto& r = rows_[static_cast<std::size_t>(y - 1)];
    return x <= static_cast<int>(r.size()) ? r[static_cast<std::size_t>(x - 1)] : 0;
  }
  char at(Place p) const { return at(p.first, p.second); }
  bool walkable(Place p) const { return at(p) != 0 && is_in(at(p), kWalkable); }
  std::vector<Place> all(std::string_view codes) const {
    std::vector<Place> out;
    for (int y = 1; y <= kRows; ++y)
      for (int x = 1; x <= kColumns; ++x)
        if (at(x, y) != 0 && is_in(at(x, y), codes)) out.push_back({x, y});
    return out;
  }

 private:
  std::vector<std::string> rows_;
};

// A cell beside a page edge inside the board: a move across that edge pages the window.
inline bool faces_other_page(int x, int y) {
  return ((x % kPageColumns == 0 || x % kPageColumns == 1) && x > 1 && x < kColumns) ||
         ((y % kPageRows == 0 || y % kPageRows == 1) && y > 1 && y < kRows);
}

inline std::pair<int, int> page_of(Place p) { return {(p.first - 1) / kPageColumns, (p.second - 1) / kPageRows}; }

// The facing pairs across the page edges (columns 7k and 7k + 1, rows 11 and 12, 22 and 23)
// where a cell the hero stands on faces a wall.
inline std::vector<std::pair<Place, Place>> mismatched_page_edges(const BoardCells& b) {
  std::vector<std::pair<Place, Place>> out;
  auto check = [&](Place a, Place c) {
    const bool wa = is_in(b.at(a), kWalls), wc = is_in(b.at(c), kWalls);
    if ((b.walkable(a) && wc) || (wa && b.walkable(c))) out.push_back({a, c});
  };
  for (int k = 1; k <= 27; ++k)
    for (int y = 1; y <= kRows; ++y) check({7 * k, y}, {7 * k + 1, y});
  for (int y : {11, 22})
    for (int x = 1; x <= kColumns; ++x) check({x, y}, {x, y + 1});
  return out;
}

// How the one-way signs act: as the game enforces them, or turned to no-entry signs.
enum class Signs { one_way, no_entry };

struct Move {
  int dx, dy;
  char refusing;  // the sign that refuses this key
  bool above;     // the sign rules from the cell above (horizontal keys), else from the right
};
constexpr std::array<Move, 4> kMoves = {
    {{1, 0, 'L', true}, {-1, 0, 'D', true}, {0, 1, 'Y', false}, {0, -1, 'X', false}}};

inline bool refused(const BoardCells& b, const Move& m, Place at, Signs signs) {
  const char sign = m.above ? b.at(at.first, at.second - 1) : b.at(at.first + 1, at.second);
  if (signs == Signs::one_way) return sign == m.refusing;
  return m.above ? (sign == 'D' || sign == 'L') : (sign == 'X' || sign == 'Y');
}

// The cells the hero reaches from `from` by single steps, keys refused by the signs, never
// entering a cell of `avoid`.
inline std::set<Place> reach(const BoardCells& b, Place from, Signs signs, std::string_view avoid) {
  std::set<Place> seen{from};
  std::deque<Place> todo{from};
  while (!todo.empty()) {
    const Place at = todo.front();
    todo.pop_front();
    for (const Move& m : kMoves) {
      const Place to{at.first + m.dx, at.second + m.dy};
      if (!b.walkable(to) || is_in(b.at(to), avoid) || refused(b, m, at, signs)) continue;
      if (seen.insert(to).second) todo.push_back(to);
    }
  }
  return seen;
}

// The fewest steps from `from` to `to` by the moves of `reach` (`to` itself may be one to
// avoid); -1 when there is no way.
inline int steps_between(const BoardCells& b, Place from, Place to, Signs signs, std::string_view avoid) {
  std::map<Place, int> steps{{from, 0}};
  std::deque<Place> todo{from};
  while (!todo.empty()) {
    const Place at = todo.front();
    todo.pop_front();
    if (at == to) return steps[at];
    for (const Move& m : kMoves) {
      const Place next{at.first + m.dx, at.second + m.dy};
      if (!b.walkable(next) || (next != to && is_in(b.at(next), avoid)) || refused(b, m, at, signs)) continue;
      if (steps.emplace(next, steps[at] + 1).second) todo.push_back(next);
    }
  }
  return -1;
}

// The hero's safe walk from `from` to `to`, cell by cell, as the game's move allows it: no
// toilet, mushroom, surprise box, teleport or green wall entered or touched at the end of a
// step; a sign checked in the cell left and, moving sideways or up, in the cell entered.
// Empty when there is none.
inline std::vector<Place> safe_walk(const BoardCells& b, Place from, Place to) {
  constexpr std::string_view kNotEntered = "6.'tTB";
  std::map<Place, Place> previous{{from, from}};
  std::deque<Place> todo{from};
  while (!todo.empty()) {
    const Place at = todo.front();
    todo.pop_front();
    if (at == to) break;
    for (const Move& m : kMoves) {
      const Place next{at.first + m.dx, at.second + m.dy};
      if (!b.walkable(next) || is_in(b.at(next), kNotEntered) || previous.contains(next)) continue;
      const bool checked_in_both = m.dy <= 0;
      if (refused(b, m, at, Signs::one_way) || (checked_in_both && refused(b, m, next, Signs::one_way))) continue;
      const bool probes_beyond = m.dx == 1 || m.dy == -1;
      const char beyond = b.at(next.first + m.dx, next.second + m.dy);
      if (probes_beyond && beyond != 0 && is_in(beyond, kNotEntered)) continue;
      previous[next] = at;
      todo.push_back(next);
    }
  }
  if (!previous.contains(to)) return {};
  std::vector<Place> walk{to};
  while (walk.back() != from) walk.push_back(previous[walk.back()]);
  return {walk.rbegin(), walk.rend()};
}

// The changes of direction along a walk (a teleport's jump counts as a step of its own).
inline int turns(const std::vector<Place>& walk) {
  int n = 0;
  for (std::size_t i = 2; i < walk.size(); ++i)
    n += walk[i].first - walk[i - 1].first != walk[i - 1].first - walk[i - 2].first ||
         walk[i].second - walk[i - 1].second != walk[i - 1].second - walk[i - 2].second;
  return n;
}

}  // namespace assets_test
