// Text at character positions: cursor, wrapping, the scrolling window, colours, the grid.
#include <gtest/gtest.h>

#include <string>

#include "platform/machine/error.h"
#include "platform/screen/cp437.h"
#include "platform/screen/screen.h"

namespace vpc {
namespace {

TEST(ScreenText, ModeChangeSetsDefaults) {
  struct Case {
    Mode mode;
    int columns, width, height, foreground;
  };
  const Case cases[] = {
      {Mode::Text, 80, 640, 400, 7},    {Mode::Mono640, 80, 640, 200, 1}, {Mode::Ega320, 40, 320, 200, 15},
      {Mode::Ega640, 80, 640, 200, 15}, {Mode::Vga320, 40, 320, 200, 15},
  };
  for (const auto& c : cases) {
    Screen s;
    // The screen is first given another colour, cursor position and some text, so that defaults
    // left untouched cannot pass for a reset. The Ega640 case shows that setting the current mode
    // again clears it as well.
    s.set_mode(Mode::Ega640);
    s.color(3, 2);
    s.locate(10, 10);
    s.print("x");
    s.set_mode(c.mode);
    SCOPED_TRACE(static_cast<int>(c.mode));
    EXPECT_EQ(s.text_columns(), c.columns);
    EXPECT_EQ(s.width(), c.width);
    EXPECT_EQ(s.height(), c.height);
    EXPECT_EQ(s.foreground(), c.foreground);
    EXPECT_EQ(s.background(), 0);
    EXPECT_EQ(s.row(), 1);
    EXPECT_EQ(s.column(), 1);
    EXPECT_EQ(s.char_at(10, 10), ' ');
    const Frame f = s.render(true);
    EXPECT_EQ(f.pixels.size(), static_cast<std::size_t>(c.width * c.height));
    for (uint8_t p : f.pixels) ASSERT_EQ(p, 0);
  }
}

TEST(ScreenText, LocateOutsideTheScreenIsIllegal) {
  struct Case {
    Mode mode;
    int row, column;
  };
  const Case cases[] = {{Mode::Text, 0, 1},    {Mode::Text, 26, 1},    {Mode::Text, 1, 81},
                        {Mode::Ega320, 1, 41}, {Mode::Vga320, 25, 41}, {Mode::Ega640, 1, 0}};
  // Rows and columns count from 1, and the column limit follows the mode: 41 is refused in the
  // modes with 40 columns, 81 in text mode.
  for (const auto& c : cases) {
    Screen s;
    s.set_mode(c.mode);
    EXPECT_THROW(s.locate(c.row, c.column), RuntimeError) << c.row << "," << c.column;
  }
}

TEST(ScreenText, WrapsAtTheRightEdgeAndAFullLineEndsOnce) {
  Screen s;
  s.set_mode(Mode::Ega320);
  s.print(std::string(40, 'a'));
  // A character in the last column leaves the cursor's row alone; the wrap waits for the next
  // character. That is why a newline after a full row 5 leads to row 6 and not to row 7.
  EXPECT_EQ(s.row(), 1);
  s.print("b");
  EXPECT_EQ(s.char_at(2, 1), 'b');
  s.locate(5, 1);
  s.print(std::string(40, 'c'));
  s.newline();
  EXPECT_EQ(s.row(), 6);
  EXPECT_EQ(s.column(), 1);
}

TEST(ScreenText, LineEndOnRow24ScrollsRows1To24AndSparesRow25) {
  for (Mode mode : {Mode::Text, Mode::Ega640, Mode::Vga320}) {
    SCOPED_TRACE(static_cast<int>(mode));
    Screen s;
    s.set_mode(mode);
    s.locate(1, 1);
    s.print("first");
    s.locate(2, 1);
    s.print("second");
    s.locate(25, 1);
    s.print("bottom");
    if (s.graphics()) s.pset(3, 8 + 7, 5);  // a pixel in row 2's band that the text left clear
    s.locate(24, 1);
    s.print("last");
    // This line end causes the only scroll. The cursor stays on row 24, which becomes blank, while
    // "second" moves to row 1 and "last" to row 23.
    s.newline();
    EXPECT_EQ(s.row(), 24);
    EXPECT_EQ(s.char_at(1, 1), 's');
    EXPECT_EQ(s.char_at(23, 1), 'l');
    EXPECT_EQ(s.char_at(24, 1), ' ');
    EXPECT_EQ(s.char_at(25, 1), 'b');
    EXPECT_TRUE(s.shows_text("bottom"));
    EXPECT_FALSE(s.shows_text("first"));
    if (s.graphics()) {
      // The scroll moves pixels as well as characters: the dot at y 15 rises by a cell height of 8
      // to y 7, and its old place is cleared.
      EXPECT_EQ(s.point(3, 7), 5);  // moved up one text row
      EXPECT_EQ(s.point(3, 15), 0);
    }
    EXPECT_EQ(s.scrolls(), 1u);
  }
}

TEST(ScreenText, Row25NeverScrolls) {
  Screen s;
  s.set_mode(Mode::Ega640);
  s.locate(1, 1);
  s.print("top");
  s.locate(25, 75);
  // Columns 75 to 80 take the digits 0 to 5. The other four go back to the start of row 25 itself,
  // so the 5 in column 80 is still there afterwards.
  s.print("0123456789");  // wraps on row 25
  s.newline();
  s.print("x");
  EXPECT_EQ(s.scrolls(), 0u);
  EXPECT_EQ(s.char_at(1, 1), 't');
  EXPECT_EQ(s.row(), 25);
  EXPECT_EQ(s.char_at(25, 80), '5');
}

TEST(ScreenText, GraphicsCellsAreOpaqueInTextAndBackgroundColours) {
  Screen s;
  s.set_mode(Mode::Ega640);
  // Both cells are first filled with 9, a colour used by neither text nor background, so a pixel
  // the print skipped would be missing from the sum of 64.
  for (int x = 0; x < 16; ++x)
    for (int y = 0; y < 8; ++y) s.pset(x, y, 9);
  s.color(14, 1);
  s.print("A ");
  int lit = 0, back = 0;
  for (int x = 0; x < 8; ++x) {
    for (int y = 0; y < 8; ++y) {
      lit += s.point(x, y) == 14;
      back += s.point(x, y) == 1;
    }
  }
  EXPECT_GT(lit, 8);
  EXPECT_EQ(lit + back, 64);
  for (int x = 8; x < 16; ++x)
    for (int y = 0; y < 8; ++y) EXPECT_EQ(s.point(x, y), 1);  // the blank cell
  EXPECT_EQ(s.foreground_at(1, 1), 14);
}

TEST(ScreenText, TextModeColoursAndBlink) {
  Screen s;
  s.color(20, 1);  // colour 4 blinking on blue
  s.print("█"_cp);
  EXPECT_EQ(s.foreground_at(1, 1), 20);
  EXPECT_EQ(s.background_at(1, 1), 1);
  // The argument is the blink phase: with true the glyph shows in 4, with false its cell shows
  // only background 1. The stored foreground keeps the blink as 16 + 4 = 20.
  const Frame on = s.render(true), off = s.render(false);
  EXPECT_EQ(on.pixels[0], 4);
  EXPECT_EQ(off.pixels[0], 1);
  EXPECT_EQ(on.pixels[7 + 15 * 640], 4);  // the full block fills its 8x16 cell
  s.color(7, 10);                         // text mode shows eight background colours
  // Of 10 only the low three bits count: 10 - 8 = 2.
  EXPECT_EQ(s.background(), 2);
}

TEST(ScreenText, GridKeepsWhatWasPrintedAsUtf8) {
  Screen s;
  s.set_mode(Mode::Vga320);
  s.locate(3, 2);
  s.print("Però "_cp);
  s.print(std::string(1, '\x01'));  // control codes print as their glyphs
  const std::string grid = s.text_grid_utf8();
  std::size_t lines = 0;
  for (char c : grid) lines += c == '\n';
  EXPECT_EQ(lines, 25u);
  // Rows 1 and 2 are empty and give a bare line end each. Row 3 keeps the blank of column 1 but
  // loses those after its last character, which is also why a cleared grid is just 25 line ends.
  EXPECT_NE(grid.find("\n\n Però ☺\n"), std::string::npos) << grid;
  EXPECT_TRUE(s.shows_text("Però"_cp));
  s.cls();
  EXPECT_FALSE(s.shows_text("Però"_cp));
  EXPECT_EQ(s.text_grid_utf8(), std::string(25, '\n'));
}

TEST(ScreenText, ChangesGrowOnlyWhenTheShownPictureChanges) {
  Screen s;
  s.set_mode(Mode::Ega640);
  uint64_t c = s.changes();
  // None of these three calls alters the picture: the pixel is already 0, and locate and color
  // only set state for later printing.
  s.pset(1, 1, 0);
  s.locate(5, 5);
  s.color(3);
  EXPECT_EQ(s.changes(), c);
  s.pset(1, 1, 4);
  EXPECT_GT(s.changes(), c);
  c = s.changes();
  s.print("z");
  EXPECT_GT(s.changes(), c);
}

}  // namespace
}  // namespace vpc
