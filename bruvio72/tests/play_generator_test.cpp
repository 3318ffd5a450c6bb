// The random item generator: refused columns and rows, the count and its limit, the kinds by
// board; and the sleep schedule by pass count.
#include "bruvio72/play/generator.h"
#include "bruvio72/play/gioco.h"
#include "bruvio72/procedures.h"
#include "bruvio72/tests/play_helpers.h"
#include "bruvio72/tests/play_state.h"

namespace bruvio72 {
namespace {

using namespace testing;

class Generator : public testing::NeedsTest {
 protected:
  void SetUp() override {
    NeedsTest::SetUp();
    floor_board();
    Gioco& g = game();
    g.VAMIN_i = {0, 1, 1, 1, 100, 160, 1, 1, 1, 30, 30, 60, 1, 60, 1, 1, 1};
    g.VAMAX_i = {0, 196, 196, 196, 96, 36, 196, 196, 136, 166, 166, 136, 196, 66, 196, 196, 196};
    g.COLOMU_i = {0, 15, 11, 10, 15, 7, 14, 10, 2, 4, 12, 12, 14, 7, 10, 12, 15};
    g.MASMUZ_i = 14;
    g.MASOG_i = 800;
    M.BEP_i = -30;  // draws of 1..35, 1..70, 1..120
    set_board_number(1);
  }
};

TEST_F(Generator, RefusedColumnsAndRows) {
  for (int refused : {1, 7, 8, 14, 15, 189, 190, 196}) {
    int16_t RMUZ = 0, MINI = 1, MAXI = 196, DIVI = 7;
    script({testing::pick(refused - 1, 0, 195), testing::pick(8, 0, 195)});
    MUZRIGA(RMUZ, MINI, MAXI, DIVI);
    EXPECT_EQ(RMUZ, 9) << "column " << refused;
    EXPECT_TRUE(draws_.empty());
  }
  for (int refused : {11, 12, 21, 22}) {
    int16_t CMUZ = 0;
    script({testing::pick(refused, 1, 32), testing::pick(13, 1, 32)});
    MUZCOL(CMUZ);
    EXPECT_EQ(CMUZ, 13) << "row " << refused;
  }
  // Every row and column that can come out of them.
  for (int n = 0; n < 196; ++n) {
    int16_t RMUZ = 0, MINI = 1, MAXI = 196, DIVI = 7;
    script({testing::pick(n, 0, 195), testing::pick(8, 0, 195)});
    MUZRIGA(RMUZ, MINI, MAXI, DIVI);
    EXPECT_NE(RMUZ % 7, 0);
    EXPECT_NE(RMUZ % 7, 1);
  }
}

struct LimitCase {
  int16_t CONTOG, RALOG_before;
  int MUZ;  // the first draw, 1..70
  int16_t CONTOG_after, RALOG_after, MUZ_after;
};

TEST_F(Generator, CountAndItsLimit) {
  const LimitCase cases[] = {
      {799, 1, 5, 800, 0, 5},    // below the limit: running again
      {799, 0, 20, 799, 0, 20},  // no kind drawn: not counted
      {800, 0, 5, 801, 1, 5},    // at the limit and running: counted, then stopped
      {800, 1, 5, 800, 1, 50},   // at the limit and stopped: stays stopped
      {801, 0, 5, 801, 1, 50},   // above it: stopped
  };
  for (const LimitCase& c : cases) {
    Gioco& g = game();
    set_items_on_board(c.CONTOG);
    g.RALOG_i = c.RALOG_before;
    script({0.9f, testing::pick(c.MUZ, 1, 70), 0.9f});
    generator_draws(g);
    const std::string label = std::to_string(c.CONTOG) + " running " + std::to_string(c.RALOG_before);
    EXPECT_EQ(items_on_board(), c.CONTOG_after) << label;
    EXPECT_EQ(g.RALOG_i, c.RALOG_after) << label;
    EXPECT_EQ(g.MUZ_i, c.MUZ_after) << label;
    draws_.clear();
  }
}

struct KindCase {
  int16_t board, DIARREA, MUZ;
  const char* placed;  // "" for nothing
};

TEST_F(Generator, KindsByBoardAndDiarrhoea) {
  const KindCase cases[] = {
      {1, 0, 1, "2"}, {1, 0, 11, ""},   {1, 0, 13, ""},   {4, 0, 11, "'"}, {4, 0, 13, "<"},
      {1, 0, 14, ""}, {1, 45, 14, ":"}, {1, 45, 15, ";"}, {8, 0, 5, "."},
  };
  for (const KindCase& c : cases) {
    SetUp();
    Gioco& g = game();
    set_board_number(c.board);
    set_diarrhoea(c.DIARREA);
    g.MUZ_i = c.MUZ;
    g.WMUZ_i = 50;
    g.RALOG_i = 0;
    // Column 100 (inside every kind's range) and row 5.
    const int first = g.VAMIN_i[c.MUZ], span = g.VAMAX_i[c.MUZ];
    script({testing::pick(100 - first, 0, span - 1), testing::pick(5, 1, 32)});
    generator_placements(g);
    const std::string label = "board " + std::to_string(c.board) + " kind " + std::to_string(c.MUZ);
    EXPECT_EQ(cell_at(100, 5), std::string(*c.placed ? c.placed : " ")) << label;
    if (*c.placed) { EXPECT_EQ(vpc::point(2 * 100 + 300, 25), g.COLOMU_i[c.MUZ]) << label; }
  }
}

TEST_F(Generator, SecondDrawCountsEvenOnAnOccupiedCell) {
  Gioco& g = game();
  set_items_on_board(10);
  put_cell(100, 5, "1");
  g.MUZ_i = 50;
  g.WMUZ_i = 3;
  script({testing::pick(100, 1, 196), testing::pick(5, 1, 32)});
  generator_placements(g);
  EXPECT_EQ(items_on_board(), 11);
  EXPECT_EQ(cell_at(100, 5), "1");
  put_cell(100, 5, " ");
  g.WMUZ_i = 6;
  script({testing::pick(100, 1, 196), testing::pick(5, 1, 32)});
  generator_placements(g);
  EXPECT_EQ(cell_at(100, 5), ")");
  EXPECT_EQ(vpc::point(500, 25), 15);
}

// "proce.tip" may hold any integer as the speed factor. Whatever it is, the first draw names a
// kind from 1 up or none at all, and a pass with the lowest or highest draw places and draws
// without leaving the kind tables.
TEST_F(Generator, AnySpeedFactorKeepsTheDrawsInTheTables) {
  for (int16_t factor :
       {int16_t{-32768}, int16_t{-157}, int16_t{-101}, int16_t{-100}, int16_t{32667}, int16_t{32668}, int16_t{32767}}) {
    for (float draw : {0.0f, 0.5f, 0.99999994f}) {
      SetUp();
      Gioco& g = game();
      M.BEP_i = factor;
      set_items_on_board(0);
      g.RALOG_i = 0;
      script({draw, draw, draw});
      generator_draws(g);
      const std::string label = "factor " + std::to_string(factor) + " draw " + std::to_string(draw);
      EXPECT_GE(g.MUZ_i, 1) << label;
      if (factor <= -100) {
        EXPECT_EQ(g.MUZ_i, 1) << label;  // no room to draw: the first kind
      }
      if (factor >= 32667 && draw > 0.9f) {
        EXPECT_EQ(g.MUZ_i, INT16_MAX) << label;  // beyond every kind: none
      }
      script({0.05f, 0.5f, 0.05f, 0.5f});  // column 10 and row 17 for each item drawn
      generator_placements(g);
    }
  }
}

class Sleep : public testing::NeedsTest {
 protected:
  void SetUp() override {
    NeedsTest::SetUp();
    const std::pair<const char*, int> pictures[] = {
        {"sonn", 4}, {"brdor", 5}, {"brdor2", 6}, {"brdorma", 7}, {"brdorm2", 9}};
    for (const auto& [name, colour] : pictures)
      put_file(std::string(name) + ".grh", testing::solid_picture(40, 16, colour));
    place_hero(96, 16);
  }
  // The passes at which a picture appears on the hero without a key, with its colour.
  std::vector<std::pair<int, int>> schedule(int passes) {
    Gioco& g = game();
    std::vector<std::pair<int, int>> shown;
    for (int pass = 1; pass <= passes; ++pass) {
      vpc::pset(100, 20, 0);
      ++g.MOVIE_i;
      sleep_sequence(g);
      if (vpc::point(100, 20) != 0) shown.emplace_back(pass, vpc::point(100, 20));
    }
    return shown;
  }
};

TEST_F(Sleep, ScheduleByPassCount) {
  using Shown = std::vector<std::pair<int, int>>;
  EXPECT_EQ(schedule(2000), (Shown{{1100, 4}, {1620, 5}, {1740, 6}, {1861, 5}, {1981, 6}}));
}

TEST_F(Sleep, ScheduleOnTheSlowerClockAndWhenSick) {
  using Shown = std::vector<std::pair<int, int>>;
  Gioco& g = game();
  g.ALM486_i = 34;
  g.AMMA_i = 1;
  script({0.9f});  // the sick sleeper's draw: no sweep
  EXPECT_EQ(schedule(2300), (Shown{{1100, 4}, {1620, 7}, {1944, 9}, {2269, 7}}));
}

TEST_F(Sleep, AKeyWakesAndRestartsTheGenerator) {
  struct Case {
    int16_t MOVIE, RALOG_before, RALOG_after;
    bool erased;
  };
  const Case cases[] = {{1000, 1, 1, false}, {1400, 1, 1, true}, {1600, 1, 0, true}, {1700, 1, 0, true}};
  for (const Case& c : cases) {
    Gioco& g = game();
    vpc::pset(100, 20, 3);
    g.MOVIE_i = c.MOVIE;
    g.RALOG_i = c.RALOG_before;
    g.R_s = "M";
    sleep_sequence(g);
    EXPECT_EQ(g.RALOG_i, c.RALOG_after) << c.MOVIE;
    EXPECT_EQ(vpc::point(100, 20), c.erased ? 0 : 3) << c.MOVIE;
  }
}

}  // namespace
}  // namespace bruvio72
