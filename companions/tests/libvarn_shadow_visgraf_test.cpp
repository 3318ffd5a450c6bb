// The text block with its drop shadow, and the picture loader with its larger buffer.
#include <vector>

#include "companions/libvarn.h"
#include "companions/tests/companions_fixture.h"

namespace companions::testing {
namespace {

const std::string kBlock = "\xDB";

class Shadow : public Companions {};

// The block fills columns 5 to 8 of rows 3 and 4, and the shadow falls one row down and one or two
// columns to the right. One column is drawn with half-height glyphs, two with whole cells, so row
// 5 starts at column 6 or 7.
TEST_F(Shadow, OneOrTwoColumns) {
  struct Case {
    int16_t SPES, SPES_after;
    std::vector<std::string> rows;  // rows 3 to 5, columns 5 to 10
  };
  const Case cases[] = {
      {1, 1, {"\xDB\xDB\xDB\xDB\xDC ", "\xDB\xDB\xDB\xDB\xDB ", " \xDF\xDF\xDF\xDF "}},
      {3, 1, {"\xDB\xDB\xDB\xDB\xDC ", "\xDB\xDB\xDB\xDB\xDB ", " \xDF\xDF\xDF\xDF "}},
      {2, 2, {"\xDB\xDB\xDB\xDB  ", "\xDB\xDB\xDB\xDB\xDB\xDB", "  \xDB\xDB\xDB\xDB"}},
  };
  for (const Case& c : cases) {
    // The one-column shadow leaves a glyph at row 3, column 9, which the two-column case expects
    // blank.
    vpc::cls();
    int16_t X1 = 5, Y1 = 3, X2 = 8, Y2 = 4, SPES = c.SPES, CRET = 15, COMBR = 8, CBACK = 1;
    EXPECT_EQ(libvarn::SHADOW_f(X1, Y1, X2, Y2, SPES, CRET, COMBR, CBACK), 0.0f);
    // SPES goes in by reference and can come back changed: 3 is drawn like 1 and returned as 1.
    EXPECT_EQ(SPES, c.SPES_after);
    for (int r = 0; r < 3; ++r)
      EXPECT_EQ(cells(3 + r, 5, 6), c.rows[static_cast<std::size_t>(r)]) << c.SPES << " row " << r;
    EXPECT_EQ(screen().foreground_at(3, 5), 15);
    EXPECT_EQ(screen().foreground_at(4, 9), 8);
    EXPECT_EQ(screen().foreground_at(5, 7), 8);
    EXPECT_EQ(screen().background_at(5, 7), 1);
  }
}

// The width is X2 - X1 + 1: X2 = 4 gives 0, which passes, and X2 = 3 gives -1, which fails.
TEST_F(Shadow, NegativeWidthIsAnError) {
  int16_t X1 = 5, Y1 = 3, X2 = 4, Y2 = 3, SPES = 1, CRET = 15, COMBR = 8, CBACK = 0;
  EXPECT_EQ(vpc::testing::error_of([&] { libvarn::SHADOW_f(X1, Y1, X2, Y2, SPES, CRET, COMBR, CBACK); }), "");
  X2 = 3;
  EXPECT_EQ(vpc::testing::error_of([&] { libvarn::SHADOW_f(X1, Y1, X2, Y2, SPES, CRET, COMBR, CBACK); }),
            vpc::msg::kIllegalFunctionCall);
}

class Visgraf : public Companions {
 protected:
  // An 8 x 8 picture of the 256-colour mode in colour 0x5A: 68 data bytes.
  static void make_picture(const std::string& name, int colour, std::size_t bytes = 68) {
    // The mode stays set afterwards, and the tests that call this draw and read points in it.
    vpc::screen(vpc::Mode::Vga320);
    for (int y = 0; y < 8; ++y) vpc::line(0, y, 7, y, colour);
    // Four header bytes and 8 rows of 8 bytes make 68 bytes, or 34 words; a smaller `bytes` saves
    // only the start of the block.
    std::vector<uint16_t> block(34);
    vpc::get_block(0, 0, 7, 7, block);
    vpc::bsave(name, block, bytes);
    vpc::cls();
  }
  float visgraf(int16_t DIMEN, int16_t TIPO, std::string NOME = "pic.grf") {
    int16_t X1 = 100, Y1 = 50;
    return libvarn::VISGRAF_f(X1, Y1, DIMEN, TIPO, NOME);
  }
};

TEST_F(Visgraf, ActionsOnTheScreen) {
  make_picture("pic.grf", 0x5A);
  struct Case {
    int16_t TIPO;
    int result;
  };
  // TIPO 1 copies, 2 inverts (0x5A becomes 0xA5), 3 to 5 combine with the background by OR, XOR
  // and AND, and 0 and 6 leave the background alone.
  const Case cases[] = {{1, 0x5A},        {2, 0xA5}, {3, 0x5A | 0x0F}, {4, 0x5A ^ 0x0F},
                        {5, 0x5A & 0x0F}, {0, 0x0F}, {6, 0x0F}};
  for (const Case& c : cases) {
    // Each paste changes these points, so the background is laid again for every case.
    for (int y = 50; y < 58; ++y) vpc::line(100, y, 107, y, 0x0F);
    EXPECT_EQ(visgraf(17, c.TIPO), 0.0f);
    EXPECT_EQ(vpc::point(100, 50), c.result) << c.TIPO;
    EXPECT_EQ(vpc::point(107, 57), c.result) << c.TIPO;
  }
}

TEST_F(Visgraf, BufferOfFourBytesPerElement) {
  make_picture("pic.grf", 0x5A);
  EXPECT_EQ(vpc::testing::error_of([&] { visgraf(17, 1); }), "") << "68 bytes fit 17 elements";
  EXPECT_EQ(vpc::testing::error_of([&] { visgraf(16, 1); }), vpc::msg::kIllegalFunctionCall)
      << "the block does not fit 16 elements";
  // A short length word: the rows not in the file paste in colour 0.
  make_picture("short.grf", 0x5A, 4 + 6 * 8);
  // Over a background of 0x0F, a pasted 0 differs from a row left untouched. The file's 52 bytes
  // hold the header and six rows, y 50 to 55.
  for (int y = 50; y < 58; ++y) vpc::line(100, y, 107, y, 0x0F);
  visgraf(17, 1, "short.grf");
  EXPECT_EQ(vpc::point(103, 55), 0x5A);
  EXPECT_EQ(vpc::point(103, 56), 0);
  EXPECT_EQ(vpc::point(103, 57), 0);
}

TEST_F(Visgraf, FileFaults) {
  put_file("bad.grf", "\x01\0\0\0\0\x04\0\x08\0\x01\0");
  vpc::screen(vpc::Mode::Vga320);
  EXPECT_EQ(vpc::testing::error_of([&] { visgraf(17, 1, "missing.grf"); }), vpc::msg::kFileNotFound);
  // TIPO 0 pastes nothing, yet a missing file is still an error.
  EXPECT_EQ(vpc::testing::error_of([&] { visgraf(17, 0, "missing.grf"); }), vpc::msg::kFileNotFound);
  EXPECT_EQ(vpc::testing::error_of([&] { visgraf(17, 1, "bad.grf"); }), vpc::msg::kBadFileMode);
}

}  // namespace
}  // namespace companions::testing
