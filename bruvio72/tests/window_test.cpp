// The full redraw of the play window and the drawing of single cells.
#include <set>

#include "bruvio72/tests/play_fixture.h"
#include "bruvio72/tests/play_state.h"
#include "platform/machine/machine.h"
#include "platform/screen/screen.h"
#include "platform/sound/mml.h"
#include "platform/sound/speaker.h"

namespace bruvio72 {
namespace {

using namespace testing;

using Window = testing::PlayTest;

// The frequencies of the sounds heard since `from` (a position in the speaker's timeline).
std::vector<int> heard_since(std::size_t from) {
  const auto& timeline = vpc::Machine::current().speaker().timeline();
  std::vector<int> hertz;
  // Cut to whole hertz exactly as `note` does, so that the two can be compared for equality.
  for (std::size_t n = from; n < timeline.size(); ++n) hertz.push_back(static_cast<int>(timeline[n].frequency_hz));
  return hertz;
}
// Taken just before the call under test, because one timeline runs on through all the cases of a
// test.
std::size_t heard_now() { return vpc::Machine::current().speaker().timeline().size(); }
// Counts semitones from the C of octave 0: `note(1, kG)` is the frequency of number 12 + 7 = 19.
int note(int octave, int semitone) { return static_cast<int>(vpc::note_frequency(12 * octave + semitone)); }
constexpr int kC = 0, kG = 7, kA = 9;

// The colours of the lit pixels of text cell (row, column) in the 640-pixel mode.
std::set<int> glyph_colours(int row, int column) {
  std::set<int> colours;
  // Rows and columns count from 1 in cells of 8 by 8 pixels: row 2, column 64 covers y 8 to 15 and
  // x 504 to 511. A blank cell gives an empty set.
  for (int y = 8 * (row - 1); y < 8 * row; ++y)
    for (int x = 8 * (column - 1); x < 8 * column; ++x)
      if (vpc::point(x, y) != 0) colours.insert(vpc::point(x, y));
  return colours;
}

TEST_F(Window, CellsAtTheirPlaceHiddenItemsAndFire) {
  floor_board();
  // Window cell (1, 1) is then board cell (8, 12), so a redraw that ignored the origin would miss
  // the cell under test.
  set_window_origin(7, 11);
  place_hero(96, 16);
  // Window column c, row r is board cell (IN + c, HH + r) at pixel (15 + 40 (c - 1), 16 (r - 1)).
  const struct {
    int c, r;
    const char* code;
    int16_t OGINV;
    int colour;  // the cell's top-left pixel after the redraw
  } cases[] = {
      {1, 1, "1", 0, 1}, {7, 11, "1", 0, 1}, {2, 1, " ", 0, 0}, {3, 1, "U", 0, 1}, {3, 1, "U", 1, 0},
      {4, 1, "6", 1, 0}, {5, 1, "t", 1, 0},  {6, 1, "4", 1, 1}, {7, 1, "T", 1, 1}, {1, 5, "H", 0, 0},
  };
  for (const auto& c : cases) {
    vpc::cls();
    // Takes the previous case's cell off the board again, as `cls` takes it off the screen.
    floor_board();
    put_cell(hero().IN + c.c, hero().HH + c.r, c.code);
    set_items_hidden(c.OGINV);
    game().CONTR_i = 1;
    draw_window();
    EXPECT_EQ(vpc::point(15 + 40 * (c.c - 1), 16 * (c.r - 1)), c.colour) << c.code << c.OGINV;
  }
  // Rests on "H" being the last case: each round lays the floor anew, so only the last cell put is
  // still there to look at.
  EXPECT_EQ(cell_at(hero().IN + 1, hero().HH + 5), " ");  // fire outside a blast is cleared
  // The redraw leaves 15, the x of window column 1, and 176 = 16 * 11, the first line below row
  // 11.
  EXPECT_EQ(game().M_i, 15);
  EXPECT_EQ(game().G_i, 176);
}

TEST_F(Window, HotAndIceWallsChangeTheTemperatures) {
  floor_board();
  for (int column = 1; column <= 3; ++column) put_cell(column, 1, "G");
  put_cell(1, 2, "F");
  set_outside_temperature(20.0f);
  set_body_temperature(36.6f);
  draw_window();
  // Each "G" adds 0.1 outside and takes 0.007 from the body; the "F" takes 0.1 and gives 0.01.
  // Three against one make 20.2 and 36.589.
  EXPECT_FLOAT_EQ(outside_temperature(), 20.0f + 0.1f + 0.1f + 0.1f - 0.1f);
  EXPECT_FLOAT_EQ(body_temperature(), 36.6f - 0.007f - 0.007f - 0.007f + 0.01f);
  EXPECT_EQ(game().CONTR_i, 1);
}

TEST_F(Window, OnlyADrawnWindowLeavesTheHeroOut) {
  floor_board();
  put_file("dto2.grh", testing::solid_picture(40, 16, 2));
  place_hero(96, 16);
  // The redraw without him comes first, so that colour 2 cannot be left over from the one that
  // draws him. His picture would cover x 96 to 135 and y 16 to 31, around the pixel read.
  game().CONTR_i = 1;
  draw_window();
  EXPECT_EQ(vpc::point(100, 20), 0);
  game().CONTR_i = 0;
  draw_window();
  EXPECT_EQ(vpc::point(100, 20), 2);
}

TEST_F(Window, CellNextToTheHero) {
  set_window_origin(7, 11);
  set_hero_cell(10, 14);
  int16_t y = 0, x = 0;
  POSISPAZ(y, x, -16, 14);
  // The distance from the origin, 10 - 7 = 3 columns and 14 - 11 = 3 rows, is scaled to pixels and
  // the offsets are added: y 48 - 16 = 32, x 120 + 14 = 134. In both pairs of arguments y comes
  // first.
  EXPECT_EQ(y, 3 * 16 - 16);
  EXPECT_EQ(x, 3 * 40 + 14);
}

TEST_F(Window, PageNumbersStandAfterTheirLabelInTheirColours) {
  vpc::cls();
  RIGCOLQUAD(3, 28);
  const vpc::Screen& screen = vpc::Machine::current().screen();
  std::string text;
  for (int column = 64; column <= 78; ++column) text += static_cast<char>(screen.char_at(2, column));
  EXPECT_EQ(text, "Quadro: 3 - 28 ");
  EXPECT_EQ(vpc::cursor_row(), 2);
  EXPECT_EQ(vpc::cursor_column(), 79);
  // Label and dash in 15, both numbers in 14. The blanks between them are left out, having no lit
  // pixel to give a colour.
  const struct { int column, colour; } cells[] = {{64, 15}, {70, 15}, {72, 14}, {74, 15}, {76, 14}, {77, 14}};
  for (const auto& c : cells) EXPECT_EQ(glyph_colours(2, c.column), std::set<int>{c.colour}) << c.column;
}

// The number of pairs is 10 less the lever, and none from 10 up: lever 7 gives three pairs, so six
// tones. The first picture's name picks the two tones. The second picture is what remains on the
// screen, and with no pairs the place stays black.
TEST_F(Window, DeathAnimationShowsTenLessLeverPairsWithTheirTones) {
  put_file("momor.grh", testing::solid_picture(40, 16, 3));
  put_file("vmor.grh", testing::solid_picture(40, 16, 3));
  put_file("after.grh", testing::solid_picture(40, 16, 5));
  const std::vector<int> monster = {note(1, kG), note(0, kA)};
  const std::vector<int> old_man = {note(1, kA), note(0, kC)};
  const struct {
    int16_t LEVA, SOU;
    const char* first;
    int pairs;
    const std::vector<int>* tones;  // per pair; none with the sound off
    int colour;                     // at the place afterwards
  } cases[] = {
      {7, 0, "momor.grh", 3, &monster, 5}, {9, 0, "vmor.grh", 1, &old_man, 5},   {0, 0, "vmor.grh", 10, &old_man, 5},
      {8, 1, "momor.grh", 2, nullptr, 5},  {10, 0, "momor.grh", 0, &monster, 0}, {12, 0, "vmor.grh", 0, &old_man, 0},
  };
  for (const auto& c : cases) {
    vpc::cls();
    // Here 1 silences the tones through the shared state, while `VISMOSVEC` below takes the same
    // switch as an argument.
    M.SOU_i = c.SOU;
    const std::size_t from = heard_now();
    VISUDOPPIA2(55, 16, c.LEVA, c.first, "after.grh");
    std::vector<int> expected;
    // The null check comes first because the silent case has no tones to point to; its expected
    // list stays empty.
    for (int n = 0; c.tones && n < c.pairs; ++n) expected.insert(expected.end(), c.tones->begin(), c.tones->end());
    EXPECT_EQ(heard_since(from), expected) << "lever " << c.LEVA << " " << c.first;
    EXPECT_EQ(vpc::point(60, 20), c.colour) << "lever " << c.LEVA;
  }
}

// An even step shows the first frame with a C, an odd one the second with an A. The -3 case
// matters because -3 % 2 is -1 in C++, so a parity test against 1 would take it for even.
// Invisibility drops the picture but keeps the tone; the sound switch does the reverse.
TEST_F(Window, CreatureStepFrameByParityAndItsToneEvenWhenInvisible) {
  put_file("most.grh", testing::solid_picture(40, 16, 3));
  put_file("most2.grh", testing::solid_picture(40, 16, 5));
  const struct {
    int16_t SU, INVISI, SOU;
    int colour;
    std::vector<int> tones;
  } cases[] = {
      // clang-format off
      {4, 0, 0, 3, {note(1, kC)}}, {3, 0, 0, 5, {note(1, kA)}}, {-3, 0, 0, 5, {note(1, kA)}},
      {0, 0, 0, 3, {note(1, kC)}}, {2, 1, 0, 0, {note(1, kC)}}, {5, 1, 0, 0, {note(1, kA)}},
      // clang-format on
      {5, 0, 1, 5, {}},
  };
  for (const auto& c : cases) {
    vpc::cls();
    const std::size_t from = heard_now();
    VISMOSVEC(c.SU, 95, 32, c.INVISI, "most.grh", "most2.grh", c.SOU);
    EXPECT_EQ(vpc::point(100, 40), c.colour) << "step " << c.SU << " invisible " << c.INVISI;
    EXPECT_EQ(heard_since(from), c.tones) << "step " << c.SU << " sound " << c.SOU;
  }
}

}  // namespace
}  // namespace bruvio72
