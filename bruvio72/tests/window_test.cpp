// The full redraw of the play window and the drawing of single cells.
#include "bruvio72/tests/play_fixture.h"

namespace bruvio72 {
namespace {

using Window = testing::PlayTest;

void redraw(Gioco& g) {
  VISUALIZZA(g.M_i, g.G_i, M.J_i, M.K_i, M.HH_i, M.IN_i, g.TELETR_i, g.RITORNO_i, g.CONTR_i,
             g.VVV_s, g.IMM_i, g.DOPPIO_i);
}

TEST_F(Window, CellsAtTheirPlaceHiddenItemsAndFire) {
  floor_board();
  M.IN_i = 7;
  M.HH_i = 11;
  M.J_i = 96;
  M.K_i = 16;
  // Window column c, row r is board cell (IN + c, HH + r) at pixel (15 + 40 (c - 1), 16 (r - 1)).
  const struct {
    int c, r;
    const char* code;
    int16_t OGINV;
    int colour;  // the cell's top-left pixel after the redraw
  } cases[] = {
      {1, 1, "1", 0, 1}, {7, 11, "1", 0, 1}, {2, 1, " ", 0, 0}, {3, 1, "U", 0, 1},
      {3, 1, "U", 1, 0}, {4, 1, "6", 1, 0},  {5, 1, "t", 1, 0}, {6, 1, "4", 1, 1},
      {7, 1, "T", 1, 1}, {1, 5, "H", 0, 0},
  };
  for (const auto& c : cases) {
    vpc::cls();
    floor_board();
    M.VAR_s[M.IN_i + c.c][M.HH_i + c.r] = c.code;
    M.OGINV_i = c.OGINV;
    game().CONTR_i = 1;
    redraw(game());
    EXPECT_EQ(vpc::point(15 + 40 * (c.c - 1), 16 * (c.r - 1)), c.colour) << c.code << c.OGINV;
  }
  EXPECT_EQ(M.VAR_s[M.IN_i + 1][M.HH_i + 5], " ");  // fire outside a blast is cleared
  EXPECT_EQ(game().M_i, 15);
  EXPECT_EQ(game().G_i, 176);
}

TEST_F(Window, HotAndIceWallsChangeTheTemperatures) {
  floor_board();
  M.VAR_s[1][1] = M.VAR_s[2][1] = M.VAR_s[3][1] = "G";
  M.VAR_s[1][2] = "F";
  M.ZTEST_f = 20.0f;
  M.ZTEMP_f = 36.6f;
  redraw(game());
  EXPECT_FLOAT_EQ(M.ZTEST_f, 20.0f + 0.1f + 0.1f + 0.1f - 0.1f);
  EXPECT_FLOAT_EQ(M.ZTEMP_f, 36.6f - 0.007f - 0.007f - 0.007f + 0.01f);
  EXPECT_EQ(game().CONTR_i, 1);
}

TEST_F(Window, OnlyADrawnWindowLeavesTheHeroOut) {
  floor_board();
  put_file("dto2.grh", testing::solid_picture(40, 16, 2));
  M.J_i = 96;
  M.K_i = 16;
  game().CONTR_i = 1;
  redraw(game());
  EXPECT_EQ(vpc::point(100, 20), 0);
  game().CONTR_i = 0;
  redraw(game());
  EXPECT_EQ(vpc::point(100, 20), 2);
}

TEST_F(Window, CellNextToTheHero) {
  M.HH_i = 11;
  M.IN_i = 7;
  M.KK_i = 14;
  M.JJ_i = 10;
  int16_t y = 0, x = 0;
  POSISPAZ(y, x, -16, 14);
  EXPECT_EQ(y, 3 * 16 - 16);
  EXPECT_EQ(x, 3 * 40 + 14);
}

}  // namespace
}  // namespace bruvio72
