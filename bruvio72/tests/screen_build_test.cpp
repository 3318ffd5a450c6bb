// The play screen as it is built: texts and labels at their places, the overview map, frames.
#include "bruvio72/tests/play_fixture.h"
#include "bruvio72/tests/play_state.h"
#include "platform/machine/machine.h"
#include "platform/screen/screen.h"
#include "platform/tests/screen_text.h"

namespace bruvio72 {
namespace {

using namespace testing;

using PlayScreen = testing::PlayTest;

std::string text_at(int row, int column, std::size_t length) {
  return vpc::testing::screen_cells(row, column, static_cast<int>(length));
}

struct Label {
  int row, column;
  const char* text;
};

TEST_F(PlayScreen, LabelsOnEarlyAndLateBoards) {
  const Label common[] = {
      {2, 41, "Schema: 1 "},    {2, 52, "Livello: 1"},   {2, 64, "Quadro: 1 - 1 "}, {21, 64, "------"},
      {21, 75, "---"},          {15, 55, "0 Kg"},        {21, 72, " 0 "},           {11, 43, "Energia:"},
      {11, 63, "Colest.:"},     {11, 72, "TC:"},         {23, 63, "Punti:"},        {23, 72, "Oggetti:"},
      {15, 43, "Riempimento:"}, {19, 43, "D. Vecchio:"}, {19, 62, "D. Uscita:"},    {23, 44, "Immunizzazione:"},
  };
  const Label early[] = {{15, 73, "0%"}, {15, 65, "Alcool:"}};
  const Label late[] = {{15, 67, "0%"}, {15, 63, "Alc."}, {15, 72, "TE:"}};

  game().CORPO_s = "Vecchio:";
  set_board_number(1);
  build_play_screen(game());
  for (const Label& l : common) EXPECT_EQ(text_at(l.row, l.column, std::strlen(l.text)), l.text);
  for (const Label& l : early) EXPECT_EQ(text_at(l.row, l.column, std::strlen(l.text)), l.text);
  EXPECT_EQ(game().GE_i, 0);
  EXPECT_EQ(game().CONTR_i, 0);

  put_file("schema7.grh", testing::solid_picture(300, 40, 0));
  M.FILESCHE_s[7] = "schema7";
  set_board_number(7);
  build_play_screen(game());
  EXPECT_EQ(text_at(2, 41, 10), "Schema: 7 ");
  for (const Label& l : late) EXPECT_EQ(text_at(l.row, l.column, std::strlen(l.text)), l.text);
}

// Row 21 shows the items taken, never the generator's count: a new game after a game that
// left the count high, and a resumed game whose first pass prints the taken items over it.
TEST_F(PlayScreen, ItemCountIsTheItemsTaken) {
  struct Case {
    int16_t taken, generator_count;
    const char* row21;
  };
  const Case cases[] = {{0, 168, " 0 ---"}, {7, 700, " 7 ---"}, {12, 0, " 12 --"}};
  for (const Case& c : cases) {
    game().OGGET_i = c.taken;
    set_items_on_board(c.generator_count);
    build_play_screen(game());
    EXPECT_EQ(text_at(21, 72, 6), c.row21) << c.taken << " taken, count " << c.generator_count;
  }
}

TEST_F(PlayScreen, OverviewMapAndFrames) {
  put_file("schema.grh", testing::solid_picture(300, 40, 3));
  build_play_screen(game());
  EXPECT_EQ(vpc::point(302, 21), 3);
  EXPECT_EQ(vpc::point(320, 40), 3);
  EXPECT_EQ(vpc::point(310, 1), 15);  // theme 1 frames
  EXPECT_EQ(vpc::point(631, 1), 8);
}

TEST_F(PlayScreen, PageNumbersOfTheWindow) {
  floor_board();
  set_window_origin(189, 22);
  draw_window();
  EXPECT_EQ(text_at(2, 64, 15), "Quadro: 3 - 28 ");
}

}  // namespace
}  // namespace bruvio72
