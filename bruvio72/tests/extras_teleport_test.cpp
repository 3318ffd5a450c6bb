// Teleports: the trip out to each board's destination, the return, the states and the
// doubled points, the fixed teleport refused while items are hidden.
#include "bruvio72/extras/teleport.h"
#include "bruvio72/files/board.h"
#include "bruvio72/play/gioco.h"
#include "bruvio72/play/items.h"
#include "bruvio72/procedures.h"
#include "bruvio72/tests/play_helpers.h"
#include "bruvio72/tests/play_state.h"

namespace bruvio72 {
namespace {

using namespace testing;

class Teleport : public testing::NeedsTest {
 protected:
  void SetUp() override {
    NeedsTest::SetUp();
    floor_board();
    go_home();
    set_board_number(5);
    Gioco& g = game();
    g.CONTR_i = 1;
    g.PUNTI_i = 100;
    set_items_on_board(10);
  }
  // The hero at cell (3, 2) of the first page.
  static void go_home() {
    set_window_origin(0, 0);
    place_hero(96, 16);
    derive_hero_cell();
  }
  // The effect stage of a pass that took `code`, with the points draw 60.
  Flow take(const char* code) {
    game().VVV_s = code;
    draws_.assign({testing::pick(60, 10, 209)});
    return step_effects(game());
  }
};

struct DestinationCase {
  int16_t board, HH, IN, JJ, KK, J, K;
  const char* words;
};

TEST_F(Teleport, TripOutToEachBoardsDestination) {
  const DestinationCase cases[] = {
      {4, 0, 84, 87, 9, 96, 128, "   Teletrasporto alle coordinate: 87 - 9 (Punti x 2)"},
      {5, 11, 140, 142, 15, 56, 48, "   Teletrasporto alle coordinate: 142 - 15 (Punti x 2)"},
      {6, 0, 91, 94, 10, 98, 144, "   Teletrasporto alle coordinate: 94 - 10 (Punti x 2)"},
      {7, 11, 77, 80, 20, 96, 128, "   Teletrasporto alle coordinate: 80 - 20 (Punti x 2)"},
      {8, 0, 70, 73, 4, 96, 48, "   Teletrasporto alle coordinate: 73 - 4 (Punti x 2)"},
  };
  for (const DestinationCase& c : cases) {
    Gioco& g = game();
    go_home();
    g.PUNTI_i = 100;
    g.TELETR_i = g.RITORNO_i = 0;
    set_items_on_board(10);
    set_board_number(c.board);
    floor_board();
    put_cell(c.JJ, c.KK, "1");  // the landing cell is cleared
    vpc::cls();
    const std::string label = "board " + std::to_string(c.board);
    EXPECT_EQ(take("t"), Flow::Go) << label;
    EXPECT_EQ(hero().HH, c.HH) << label;
    EXPECT_EQ(hero().IN, c.IN) << label;
    EXPECT_EQ(hero().JJ, c.JJ) << label;
    EXPECT_EQ(hero().KK, c.KK) << label;
    EXPECT_EQ(hero().J, c.J) << label;
    EXPECT_EQ(hero().K, c.K) << label;
    EXPECT_EQ(cell_at(c.JJ, c.KK), " ") << label;
    // The hero's picture lies on the named cell, inside the window on the paging grid.
    derive_hero_cell();
    EXPECT_EQ(hero().JJ, c.JJ) << label;
    EXPECT_EQ(hero().KK, c.KK) << label;
    EXPECT_EQ(c.HH % 11, 0) << label;
    EXPECT_EQ(c.IN % 7, 0) << label;
    EXPECT_EQ(items_on_board(), 9) << label;
    EXPECT_EQ(g.PUNTI_i, 150) << label;
    EXPECT_EQ(g.TELETR_i, 2) << label;  // moved on by the trip's redraw
    EXPECT_EQ(g.RITORNO_i, 1) << label;
    EXPECT_EQ(g.DOPPIO_i, 1) << label;  // doubling starts at the next redraw
    EXPECT_EQ(g.VVV_s, "") << label;    // not counted as an item
    const std::string words = c.words;
    EXPECT_EQ(text_at(24, 11, static_cast<int>(words.size())), words) << label;
    // Where he left from.
    EXPECT_EQ(trip_start(), (HeroPlace{0, 0, 3, 2, 96, 16})) << label;
    EXPECT_EQ(vpc::point(2 * c.JJ + 301, c.KK + 20), 14) << label;  // his dot on the map
  }
  EXPECT_EQ(teleport_destination(3), nullptr);
}

TEST_F(Teleport, TheReturnTrip) {
  struct Case {
    const char* code;
    int redraws_away;  // full redraws while away
    int16_t points;
  };
  for (const Case& c : {Case{"t", 1, 100}, Case{"T", 3, 100}, Case{"t", 0, 50}}) {
    Gioco& g = game();
    go_home();
    g.PUNTI_i = 100;
    g.TELETR_i = g.RITORNO_i = 0;
    take("t");
    for (int n = 0; n < c.redraws_away; ++n) draw_window();
    vpc::cls();
    const int16_t before = g.PUNTI_i;
    const std::string label = std::string("'") + c.code + "' after " + std::to_string(c.redraws_away);
    EXPECT_EQ(take(c.code), Flow::EndPass) << label;  // nothing more of the pass runs
    EXPECT_EQ(g.PUNTI_i - before, c.points) << label;
    EXPECT_EQ(hero().JJ, 3) << label;
    EXPECT_EQ(hero().KK, 2) << label;
    EXPECT_EQ(hero().J, 96) << label;
    EXPECT_EQ(hero().K, 16) << label;
    EXPECT_EQ(hero().HH, 0) << label;
    EXPECT_EQ(hero().IN, 0) << label;
    EXPECT_EQ(g.TELETR_i, 0) << label;
    EXPECT_EQ(g.RITORNO_i, 0) << label;
    EXPECT_EQ(g.VVV_s, "") << label;
    const std::string words = " Teletrasporto (ritorno) alle coordinate: 3 - 2 (Punti x 1)";
    EXPECT_EQ(text_at(24, 11, static_cast<int>(words.size())), words) << label;
    draw_window();
    EXPECT_EQ(g.DOPPIO_i, 1) << label;
  }
}

TEST_F(Teleport, AwayTheOtherItemsCountDouble) {
  Gioco& g = game();
  take("t");
  draw_window();
  EXPECT_EQ(g.DOPPIO_i, 2);
  g.PUNTI_i = 0;
  take("5");  // fruit: 30
  EXPECT_EQ(g.PUNTI_i, 60);
}

TEST_F(Teleport, OnBoardsOneToThreeOnlyThePoints) {
  Gioco& g = game();
  set_board_number(3);
  EXPECT_EQ(take("T"), Flow::Go);
  EXPECT_EQ(g.PUNTI_i, 150);
  EXPECT_EQ(hero().JJ, 3);
  EXPECT_EQ(g.TELETR_i, 0);
  EXPECT_EQ(g.RITORNO_i, 0);
  EXPECT_EQ(g.VVV_s, "t");  // counted as an item by the needs stage
  EXPECT_EQ(items_on_board(), 10);
}

TEST_F(Teleport, RefusedWhileItemsAreHidden) {
  struct Case {
    const char* code;
    const char* words;
  };
  for (const Case& c : {Case{"T", "Teletrasporto Inattivo quando gli oggetti sono invisibili!!!"}, Case{"t", ""}}) {
    Gioco& g = game();
    set_items_hidden(1);
    g.NN_i = 9;
    vpc::cls();
    g.VVV_s = c.code;
    EXPECT_EQ(step_effects(g), Flow::Go) << c.code;
    EXPECT_EQ(g.PUNTI_i, 100) << c.code;
    EXPECT_EQ(hero().JJ, 3) << c.code;
    EXPECT_EQ(g.TELETR_i, 0) << c.code;
    const std::string words = c.words;
    if (!words.empty()) {
      EXPECT_EQ(g.VVV_s, "") << c.code;
      EXPECT_EQ(g.NN_i, 0) << c.code;
      EXPECT_EQ(text_at(24, 10, static_cast<int>(words.size())), words) << c.code;
    } else {
      EXPECT_EQ(g.NN_i, 9) << c.code;
      EXPECT_EQ(row_text(24), std::string(80, ' ')) << c.code;
    }
    EXPECT_EQ(unscripted_, 0) << c.code;  // no points drawn while hidden
  }
}

TEST_F(Teleport, TouchedOnTheWay) {
  // A fixed teleport stays on the board; a random one is used up, its picture erased, even
  // where the erase would fall above the window (the paste is skipped there).
  struct Case {
    const char* code;
    const char* move;
    int16_t HH_i, K_i;
    int column, row;  // the teleport's cell
    const char* left;
  };
  const Case cases[] = {
      {"T", "M", 0, 16, 4, 2, "T"},
      {"t", "M", 0, 16, 4, 2, " "},
      {"t", "H", 11, 0, 3, 11, " "},  // the hero on the window's top row: the erase lies above it
  };
  for (const Case& c : cases) {
    Gioco& g = game();
    floor_board();
    M.HH_i = c.HH_i;
    place_hero(96, c.K_i);
    derive_hero_cell();
    put_cell(c.column, c.row, c.code);
    g.VVV_s.clear();
    g.R_s = c.move;
    set_probe(g.GIG8_i, true);   // the right move's touch probe set
    set_probe(g.GIG10_i, true);  // the upward move's
    ASSERT_NO_THROW(step_move(g)) << c.code << " " << c.move;
    EXPECT_EQ(g.VVV_s, c.code) << c.code << " " << c.move;
    EXPECT_EQ(cell_at(c.column, c.row), c.left) << c.code << " " << c.move;
  }
}

}  // namespace
}  // namespace bruvio72
