// Screenshots of every mode with text, lines, fills and pasted blocks, written beside the test
// binary (screen_mode_N.png) for a person to look at; the test checks their sizes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/screen/cp437.h"
#include "platform/screen/png.h"
#include "platform/screen/screen.h"

namespace vpc {
namespace {

// Needs a graphics mode. Positions that depend on the screen's size are taken from w and h, so one
// drawing serves widths of 320 and 640, and with two colours the choices collapse to 0 and 1.
void draw_sample(Screen& s) {
  const int w = s.width(), h = s.height(), n = s.colour_count();
  s.color(n > 2 ? 14 : 1);
  s.locate(1, 1);
  s.print("Modo "_cp + std::to_string(static_cast<int>(s.mode())) + " àèéìòù ╔═╗║╚╝ ░▒▓█ ☺♥►◄"_cp);
  s.locate(25, 1);
  s.print("riga 25"_cp);
  // A bevelled plate and a frame band.
  const int fill = n > 2 ? 9 : 1, light = n > 2 ? 11 : 1, dark = n > 2 ? 1 : 1;
  s.line(20, 40, w / 2 - 20, 40, fill);
  s.line(20, 40, 20, 120, fill);
  s.line(20, 120, w / 2 - 20, 120, fill);
  s.line(w / 2 - 20, 40, w / 2 - 20, 120, fill);
  s.line(20, 39, w / 2 - 20, 39, light);
  s.line(19, 39, 19, 120, light);
  s.line(19, 121, w / 2 - 20, 121, dark);
  s.line(w / 2 - 19, 39, w / 2 - 19, 121, dark);
  // The outline has the fill's own colour and acts as its border. The fill has to run before a
  // block is pasted inside the plate at (30, 60), since that block's pixels of the same colour
  // would stop it.
  s.paint(21, 41, fill, fill);
  // Lines fanning out.
  for (int i = 0; i < 16; ++i) s.line(w / 2, h - 10, w / 2 + 10 + i * 8, 30, n > 2 ? i : i % 2);
  // A block of colour bands, pasted with PSET, then XOR-ed beside itself.
  std::vector<uint8_t> colours(32 * 24);
  // With 16 colours y * 16 drops out of the remainder, which leaves upright bands two pixels wide.
  // With 256 colours each row starts 16 higher and the pattern repeats after 16 rows.
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 32; ++x)
      colours[static_cast<std::size_t>(y * 32 + x)] = static_cast<uint8_t>((x / 2 + y * 16) % n);
  const auto block = encode_block(32, 24, s.block_format(), colours.data());
  s.put_block(30, 60, block, PutAction::Pset);
  s.put_block(w - 40, h - 40, block, PutAction::Pset);
  // This copy overlaps the Pset one in a corner of 16 by 12 pixels. With 16 colours the two differ
  // there by 8, as in 3 and 11, so the whole corner comes out as 8.
  s.put_block(w - 56, h - 52, block, PutAction::Xor);
  if (s.mode() == Mode::Vga320) {
    for (int c = 0; c < 256; ++c) s.line(c + 40, 140, c + 40, 160, c);
  }
  // In Vga320 row 20 covers y 152 to 159, inside the colour strip just drawn, so the text must
  // come after it to stay visible.
  s.locate(20, 2);
  s.color(n > 2 ? 15 : 1, n > 2 ? 4 : 0);
  s.print("testo su fondo"_cp);
}

TEST(ScreenShots, EachModeWithTextLinesFillsAndBlocks) {
  for (Mode mode : {Mode::Text, Mode::Mono640, Mode::Ega320, Mode::Ega640, Mode::Vga320}) {
    Screen s;
    s.set_mode(mode);
    if (s.graphics()) {
      draw_sample(s);
    } else {
      s.print("Modo testo: àèéìòù ╔═╗║╚╝ ░▒▓█ ☺♥►◄ ¿¡«» αβΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■"_cp);
      s.newline();
      for (int c = 0; c < 16; ++c) {
        // Colours 0 and 8 get background 1, and the entry for 0 is written in 8.
        s.color(c == 0 ? 8 : c, c % 8 == 0 ? 1 : 0);
        s.print("Colore " + std::to_string(c) + " ");
      }
      s.newline();
      s.color(31, 1);
      s.print("lampeggia"_cp);
      s.color(1, 10);
      s.locate(10, 34);
      s.print("  Veloce  "_cp);
      s.color(7, 0);
      s.locate(12, 1);
      std::string all;
      for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
      s.print(all);
    }
    // The argument picks the blink phase in which blinking text shows.
    const Frame f = s.render(true);
    const auto path = std::filesystem::path("screen_mode_" + std::to_string(static_cast<int>(mode)) + ".png");
    write_png(f, path);
    ASSERT_TRUE(std::filesystem::exists(path));
    std::ifstream in(path, std::ios::binary);
    std::vector<char> head(24);
    // A PNG starts with an 8-byte signature, then the length and type of its first chunk, 4 bytes
    // each. The width therefore stands at byte 16 and the height at byte 20, both with the high
    // byte first.
    in.read(head.data(), 24);
    EXPECT_EQ(std::string(head.data() + 1, 3), "PNG");
    // The casts to uint8_t prevent sign extension where char is signed: 640 is stored as 00 00 02
    // 80, and 0x80 taken as -128 would make the result negative.
    const auto be32 = [&](int at) {
      return (static_cast<uint8_t>(head[static_cast<std::size_t>(at)]) << 24) |
             (static_cast<uint8_t>(head[static_cast<std::size_t>(at + 1)]) << 16) |
             (static_cast<uint8_t>(head[static_cast<std::size_t>(at + 2)]) << 8) |
             static_cast<uint8_t>(head[static_cast<std::size_t>(at + 3)]);
    };
    EXPECT_EQ(be32(16), f.width);
    EXPECT_EQ(be32(20), f.height);
  }
}

}  // namespace
}  // namespace vpc
