// What the boards must hold for the play to be fair, checked on the shipped board files of
// edition 7.2 and on the built-in board of editions 3.5 and the first edition: pages that join
// at their edges, nothing to touch beside an edge, no corridor along a page's top row, signs
// that rule on their own page, every region open without a hazard, and boards that grow harder.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/tests/board_walks.h"
#include "assets/tests/shipped_data.h"
#include "assets/tests/teleport_destinations.h"
#include "assets/tool/game_data.h"
#include "shared/builtin_board.h"

using namespace assets_test;

namespace {

constexpr Place kStart{3, 2};

struct NamedBoard {
  std::string name;
  BoardCells cells;
};

std::string board_name(int n) { return n == 1 ? "schema.dt" : "schema" + std::to_string(n) + ".dt"; }

BoardCells shipped_board(int n) {
  const auto bytes = shipped_bytes(board_name(n));
  return BoardCells(assets::board_rows(std::string(bytes.begin(), bytes.end())));
}

BoardCells builtin_board() { return BoardCells({shared::kBuiltinRows.begin(), shared::kBuiltinRows.end()}); }

std::vector<NamedBoard> every_board() {
  std::vector<NamedBoard> out;
  for (int n = 1; n <= 8; ++n) out.push_back({board_name(n), shipped_board(n)});
  out.push_back({"built-in board", builtin_board()});
  return out;
}

std::string describe(Place p) { return "(" + std::to_string(p.first) + ", " + std::to_string(p.second) + ")"; }

Place exit_goal(const BoardCells& b) {
  const auto exits = b.all("U");
  return exits.empty() ? Place{0, 0} : Place{exits.front().first - 1, exits.front().second};
}

const Destination* destination(int board) {
  for (const auto& d : kDestinations)
    if (d.board == board) return &d;
  return nullptr;
}

// The hero's shortest safe way from the start to the exit, through a fixed teleport when
// that is shorter.
std::vector<Place> way_to_exit(const BoardCells& b, int board) {
  std::vector<Place> best = safe_walk(b, kStart, exit_goal(b));
  const Destination* d = destination(board);
  if (d == nullptr) return best;
  const auto after = safe_walk(b, {d->column, d->row}, exit_goal(b));
  for (const Place& t : b.all("T"))
    for (const Move& m : kMoves) {
      const Place from{t.first - m.dx, t.second - m.dy};
      if (!b.walkable(from)) continue;
      auto before = safe_walk(b, kStart, from);
      if (before.empty() || after.empty() || before.size() + after.size() >= best.size()) continue;
      before.insert(before.end(), after.begin(), after.end());
      best = before;
    }
  return best;
}

int dead_ends(const BoardCells& b) {
  int n = 0;
  for (const Place& p : b.all(kWalkable)) {
    int ways = 0;
    for (const Move& m : kMoves) ways += b.walkable({p.first + m.dx, p.second + m.dy});
    n += ways == 1;
  }
  return n;
}

}  // namespace

TEST(BoardPages, AtEveryPageEdgeAWalkableCellFacesAWalkableOneAndAWallAWall) {
  for (const auto& [name, b] : every_board()) {
    const auto bad = mismatched_page_edges(b);
    EXPECT_EQ(bad.size(), 0u) << name << ": first at " << (bad.empty() ? "" : describe(bad[0].first));
  }
}

TEST(BoardPages, NothingButFloorAndWallsBesideAPageEdge) {
  // An item, toilet, teleport, sign, decoration or the exit there is met by a move that pages
  // the window instead of touching it, or puts the hero into it on the next page.
  for (const auto& [name, b] : every_board())
    for (int y = 1; y <= kRows; ++y)
      for (int x = 1; x <= kColumns; ++x)
        if (faces_other_page(x, y)) {
          EXPECT_TRUE(is_in(b.at(x, y), " 1ABGF")) << name << " " << describe({x, y}) << " holds " << b.at(x, y);
        }
}

TEST(BoardPages, RowsTwelveAndTwentyThreeAreCrossedOnlyByVerticalPassages) {
  // The hero walking right on a page's top row is not drawn.
  for (const auto& [name, b] : every_board())
    for (int y : {12, 23})
      for (int x = 1; x < kColumns; ++x)
        EXPECT_FALSE(b.walkable({x, y}) && b.walkable({x + 1, y})) << name << " " << describe({x, y});
}

TEST(BoardStreets, EachSignRulesACellOfItsOwnPageAndSendsTheHeroRound) {
  int signs = 0;
  for (int n = 1; n <= 8; ++n) {
    const BoardCells b = shipped_board(n);
    for (const Place& s : b.all("DLXY")) {
      ++signs;
      const bool horizontal = b.at(s) == 'D' || b.at(s) == 'L';
      const Place ruled = horizontal ? Place{s.first, s.second + 1} : Place{s.first - 1, s.second};
      SCOPED_TRACE(board_name(n) + " sign at " + describe(s));
      ASSERT_TRUE(b.walkable(ruled));
      EXPECT_EQ(page_of(ruled), page_of(s));
      // The step the sign refuses is made the long way round.
      const int dx = b.at(s) == 'D' ? -1 : b.at(s) == 'L' ? 1 : 0;
      const int dy = b.at(s) == 'Y' ? 1 : b.at(s) == 'X' ? -1 : 0;
      const Place refused_to{ruled.first + dx, ruled.second + dy};
      ASSERT_TRUE(b.walkable(refused_to));
      EXPECT_GE(steps_between(b, ruled, refused_to, Signs::one_way, kHazards), 12);
    }
  }
  EXPECT_GT(signs, 0);
}

TEST(BoardRegions, EveryCellAndTheExitAreReachedWithoutAHazardWhateverTheSigns) {
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE(board_name(n));
    const BoardCells b = shipped_board(n);
    std::set<Place> safe;
    for (const Place& p : b.all(kWalkable))
      if (!is_in(b.at(p), kHazards)) safe.insert(p);
    const auto there = reach(b, kStart, Signs::one_way, kHazards);
    EXPECT_EQ(there, safe) << "cells left only through a hazard or a one-way street";
    EXPECT_TRUE(there.contains(exit_goal(b)));
    // Turned to no-entry signs, the signs close only the cells they rule.
    const auto no_entry = reach(b, kStart, Signs::no_entry, kHazards);
    for (const Place& p : safe) {
      const bool ruled = is_in(b.at(p.first, p.second - 1), "DL") || is_in(b.at(p.first + 1, p.second), "XY");
      if (!ruled) { EXPECT_TRUE(no_entry.contains(p)) << describe(p) << " sealed off by no-entry signs"; }
    }
    EXPECT_FALSE(safe_walk(b, kStart, exit_goal(b)).empty()) << "the safe walk to the exit";
  }
}

TEST(BoardTeleports, EachIsTouchedFromItsOwnPage) {
  for (int n = 4; n <= 8; ++n) {
    const BoardCells b = shipped_board(n);
    ASSERT_FALSE(b.all("T").empty());
    for (const Place& t : b.all("T")) {
      SCOPED_TRACE(board_name(n) + " teleport at " + describe(t));
      int touched_from = 0;
      for (const Move& m : kMoves) {
        const Place from{t.first - m.dx, t.second - m.dy};
        if (b.walkable(from) && page_of(from) == page_of(t)) ++touched_from;
      }
      EXPECT_GE(touched_from, 1);
    }
  }
}

TEST(BoardDifficulty, WaysGrowLongerAndMoreWindingFromBoardToBoard) {
  std::size_t length = 0;
  int bends = 0, ends = 0;
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE(board_name(n));
    const BoardCells b = shipped_board(n);
    const auto way = way_to_exit(b, n);
    ASSERT_FALSE(way.empty());
    EXPECT_GT(way.size(), length);
    EXPECT_GT(turns(way), bends);
    EXPECT_GT(dead_ends(b), ends);
    length = way.size();
    bends = turns(way);
    ends = dead_ends(b);
    // From board 6 on, hot and ice walls stand beside the way.
    int hot = 0, ice = 0;
    for (const Place& p : way)
      for (const Move& m : kMoves) {
        hot += b.at(p.first + m.dx, p.second + m.dy) == 'G';
        ice += b.at(p.first + m.dx, p.second + m.dy) == 'F';
      }
    EXPECT_EQ(hot > 0 && ice > 0, n >= 6);
  }
}

TEST(BoardScenery, EntraStandsBesideTheStartAndEveryDecorationBesideAWay) {
  for (int n = 1; n <= 8; ++n) {
    const BoardCells b = shipped_board(n);
    const auto entra = b.all("E");
    ASSERT_EQ(entra.size(), 1u) << board_name(n);
    EXPECT_EQ(std::abs(entra[0].first - kStart.first) + std::abs(entra[0].second - kStart.second), 1);
    for (const Place& d : b.all("ESRPICZW")) {
      int ways = 0;
      for (const Move& m : kMoves) ways += b.walkable({d.first + m.dx, d.second + m.dy});
      EXPECT_GT(ways, 0) << board_name(n) << " " << describe(d);
    }
  }
}

TEST(BoardPages, EachBoardOpensOnAFirstPageOfItsOwn) {
  std::vector<std::string> first_pages;
  for (int n = 1; n <= 8; ++n) {
    const BoardCells b = shipped_board(n);
    std::string page;
    for (int y = 1; y <= kPageRows; ++y)
      for (int x = 1; x <= kPageColumns; ++x) page += b.walkable({x, y}) ? ' ' : '1';
    EXPECT_EQ(std::count(first_pages.begin(), first_pages.end(), page), 0) << board_name(n);
    first_pages.push_back(page);
  }
}
