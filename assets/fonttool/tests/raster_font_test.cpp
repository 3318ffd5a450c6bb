// The raster-font toolbox on font files written by the font builder, and the shipped helve.fon.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "assets/fonttool/bitmap_source.h"
#include "assets/fonttool/fnt_writer.h"
#include "platform/pc.h"
#include "platform/screen/rasterfont.h"
#include "platform/tests/temp_dir_fixture.h"

namespace {

using fonttool::Glyph;
using fonttool::RasterFont;

// A font of `width` x `height` cells: blank glyphs, except a solid "A", a one-pixel-wide bar for
// the default "?", and a diagonal for the code page 1252 letter 0xE8.
RasterFont test_font(int points, int width, int height) {
  RasterFont font;
  font.face_name = "Probe";
  // The nominal size is given apart from the height, so the tests can choose sizes without
  // changing the cells.
  font.points = points;
  font.height = height;
  font.ascent = height - 1;
  font.proportional = true;
  for (int code = 32; code <= 255; ++code) {
    Glyph g;
    g.width = width;
    g.rows.assign(static_cast<std::size_t>(height), std::vector<bool>(static_cast<std::size_t>(width)));
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        bool on = false;
        if (code == 'A') on = true;
        if (code == '?') on = x == 0;
        // In a 3 x 5 cell the diagonal ends after three rows and the last two stay blank, so a
        // flipped or turned glyph would show.
        if (code == 0xE8) on = x == y;
        g.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = on;
      }
    font.glyphs.push_back(g);
  }
  return font;
}

// The iterator range keeps the NUL bytes that fill much of a font file; a C string would end at
// the first.
std::string as_string(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// Gives each test a file with two fonts and an empty font registry. The registry is reached
// through free functions and outlives a fixture object, so it is cleared both before and after a
// test.
class RasterFonts : public vpc::testing::InTemporaryDirectory {
 protected:
  void SetUp() override {
    InTemporaryDirectory::SetUp();
    vpc::unregister_fonts();
    // Font 0: 6 points, cells 3 x 5; font 1: 10 points, cells 4 x 7.
    put_file("two.fon", as_string(fonttool::fon_bytes({test_font(6, 3, 5), test_font(10, 4, 7)}, "TWO", "two")));
    vpc::screen(vpc::Mode::Vga320);
  }
  void TearDown() override {
    vpc::unregister_fonts();
    InTemporaryDirectory::TearDown();
  }
  // The pixels of one colour within a rectangle, as rows of '#' and '.'.
  static std::string picture(int x1, int y1, int x2, int y2, int colour) {
    // Both corners belong to the rectangle, so a row takes x2 - x1 + 2 characters including its
    // line feed. ShippedHelveFon relies on this to turn a text offset back into a row.
    std::string rows;
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) rows += vpc::point(x, y) == colour ? '#' : '.';
      rows += '\n';
    }
    return rows;
  }
};

TEST_F(RasterFonts, RegistersTheFontsOfAFile) {
  put_file("bare.fnt", as_string(fonttool::fnt_bytes(test_font(8, 3, 5))));
  put_file("junk.fon", "MZ this is not a font");
  put_file("empty.fon", "");
  struct Case {
    const char* name;
    int registered;
  };
  // A lone FNT resource counts as one font, and the name is matched without regard to case.
  // Unusable or absent files register nothing and must not throw.
  const Case cases[] = {{"two.fon", 2},  {"TWO.FON", 2},   {"bare.fnt", 1},
                        {"junk.fon", 0}, {"empty.fon", 0}, {"missing.fon", 0}};
  for (const Case& c : cases) {
    // Without this the count would add up over the cases and no longer equal the return value.
    vpc::unregister_fonts();
    EXPECT_EQ(vpc::register_fonts(c.name), c.registered) << c.name;
    EXPECT_EQ(vpc::registered_font_count(), c.registered) << c.name;
  }
  vpc::unregister_fonts();
  ASSERT_EQ(vpc::register_fonts("two.fon"), 2);
  EXPECT_EQ(vpc::registered_font(0).face_name, "Probe");
  EXPECT_EQ(vpc::registered_font(0).points, 6);
  EXPECT_EQ(vpc::registered_font(1).pixel_height, 7);
  EXPECT_EQ(vpc::register_fonts("two.fon"), 2) << "registering again adds the fonts once more";
  EXPECT_EQ(vpc::registered_font_count(), 4);
}

TEST_F(RasterFonts, RequestLoadsAndSelects) {
  ASSERT_EQ(vpc::register_fonts("two.fon"), 2);
  struct Case {
    const char* request;
    int loaded, current;
  };
  // The fonts have 6 and 10 points: size 3 is nearer to 6, size 9 nearer to 10, and size 8 is 2
  // away from both. The expected current value is the index in the registry, so "n1" loads one
  // font and yields 1. Ranges may be reversed or run past the last font, and parts that are not
  // understood count as absent.
  const Case cases[] = {
      {"s3,n0-n1", 2, 0}, {"s10,n0-n1", 2, 1}, {"s8,n0-n1", 2, 0},  // nearest size, first of equals
      {"n1", 1, 1},       {"", 2, 0},          {"S9 , N0-1", 2, 1}, {"n0-n7", 2, 0},
      {"n1-n0", 2, 0},    {"n5", 0, -1},       {"x,y,s", 2, 0},
  };
  // Nothing is reset between requests, so each must replace the previous selection: "n5" has to
  // end at -1 although the case before it selected font 0.
  for (const Case& c : cases) {
    EXPECT_EQ(vpc::load_font(c.request), c.loaded) << c.request;
    EXPECT_EQ(vpc::current_font(), c.current) << c.request;
  }
}

TEST_F(RasterFonts, DrawsFromTheTopLeftInTheTextColour) {
  ASSERT_EQ(vpc::register_fonts("two.fon"), 2);
  ASSERT_EQ(vpc::load_font("n0"), 1);
  vpc::set_text_colour(40);
  // The position is rounded to pixel (10, 21). The solid A fills columns 10 to 12 and the bar of
  // the question mark adds column 13, hence four marks in a row; the advance is two cells of 3.
  EXPECT_EQ(vpc::draw_text(10.4f, 20.6f, "A?"), 6);
  EXPECT_EQ(picture(9, 20, 16, 26, 40),
            "........\n"
            ".####...\n"
            ".####...\n"
            ".####...\n"
            ".####...\n"
            ".####...\n"
            "........\n");
  // "è" of the PC's code page is drawn with the font's Windows letter; "╬" has none there and
  // shows the default glyph.
  vpc::set_text_colour(9);
  EXPECT_EQ(vpc::draw_text(0, 0, "\x8A\xCE"), 6);
  // The diagonal takes columns 0 to 2, and the bar of the default glyph stands in column 3 over
  // all five rows.
  EXPECT_EQ(picture(0, 0, 5, 4, 9),
            "#..#..\n"
            ".#.#..\n"
            "..##..\n"
            "...#..\n"
            "...#..\n");
}

TEST_F(RasterFonts, NothingDrawnWithoutAFont) {
  EXPECT_EQ(vpc::load_font("s3,n0-n1"), 0);
  EXPECT_EQ(vpc::draw_text(5, 5, "AAAA"), 0);
  EXPECT_EQ(picture(0, 0, 40, 20, 15).find('#'), std::string::npos);
  // Pixels beyond the edge are left out; the text still advances.
  ASSERT_EQ(vpc::register_fonts("two.fon"), 2);
  vpc::load_font("n1");
  vpc::set_text_colour(15);
  // Of the 4 x 7 cells, only columns 318 and 319 and rows 197 to 199 lie on the 320 x 200 screen,
  // yet the advance is the full 2 * 4.
  EXPECT_EQ(vpc::draw_text(318, 197, "AA"), 8);
  EXPECT_EQ(picture(316, 196, 319, 199, 15),
            "....\n"
            "..##\n"
            "..##\n"
            "..##\n");
}

// The launcher's font as built: two sizes of a proportional face, the smaller one selected by
// the launcher's request, its lines fitting inside the frame's window.
TEST_F(RasterFonts, ShippedHelveFon) {
  // If the file cannot be opened the copy is empty, registers no font, and the ASSERT below ends
  // the test.
  std::ifstream in(HELVE_FON, std::ios::binary);
  put_file("helve.fon", {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
  ASSERT_EQ(vpc::register_fonts("helve.fon"), 2);
  EXPECT_EQ(vpc::registered_font(0).face_name, "Helve");
  EXPECT_LT(vpc::registered_font(0).points, vpc::registered_font(1).points);
  EXPECT_EQ(vpc::load_font("s3,n0-n1"), 2);
  EXPECT_EQ(vpc::current_font(), 0);
  EXPECT_EQ(vpc::registered_font(0).pixel_height, 9);

  vpc::set_text_colour(15);
  const int width = vpc::draw_text(100, 68, "Premi un tasto....");
  EXPECT_GT(width, 50);
  EXPECT_LT(width, 143) << "from x 100 the window of the frame ends at x 243";
  const std::string drawn = picture(100, 60, 100 + width, 80, 15);
  const std::size_t first = drawn.find('#');
  ASSERT_NE(first, std::string::npos);
  // A picture row has width + 1 pixels and a line feed. Dividing the offset by width + 2 gives the
  // row counted from y 60, so the first ink must be in row 8 or later and the last in row 16 or
  // earlier.
  EXPECT_GE(first / static_cast<std::size_t>(width + 2), 68u - 60u) << "nothing above the anchor";
  EXPECT_LT(drawn.rfind('#') / static_cast<std::size_t>(width + 2), 68u - 60u + 9u) << "nothing below the cell";
}

TEST(FontBuilder, ProportionalGlyphsFromAFixedFont) {
  fonttool::SourceOptions options;
  options.face_name = "Helve";
  options.proportional = true;
  // The compressed file is passed as it is; FreeType unpacks it.
  const RasterFont font = fonttool::read_bitmap_font(std::string(MISC_FONT_DIR) + "/5x7.pcf.gz", options);
  EXPECT_EQ(font.height, 7);
  // 7 * 72 / 96 is 5.25, rounded to 5.
  EXPECT_EQ(font.points, 5);
  auto width = [&](int code) { return font.glyphs[static_cast<std::size_t>(code - font.first_char)].width; };
  // The source has one advance for all characters, so a difference can come only from the
  // trimming.
  EXPECT_LT(width('i'), width('m'));
  // A blank glyph gets half the question mark's untrimmed width plus one: 5 / 2 + 1 = 3.
  EXPECT_EQ(width(' '), 3);
  EXPECT_EQ(width(0x81), width('?')) << "an undefined code shows the question mark";
  for (const Glyph& g : font.glyphs) EXPECT_EQ(g.rows.size(), 7u);
  EXPECT_THROW(fonttool::read_bitmap_font("/nonexistent.pcf.gz", options), std::runtime_error);
}

}  // namespace
