// A small program for the virtual PC: draws in each screen mode, prints, plays a tune and waits
// for a key between the screens.
#include <string>

#include "platform/machine/machine.h"
#include "platform/pc.h"

namespace {

using vpc::Mode;

// graphics_page takes its coordinates and highest colour number from these figures, so they must
// match the mode.
struct DemoMode {
  Mode mode;
  int width, height, colours;
  const char* title;
};

constexpr DemoMode kModes[] = {
    {Mode::Ega640, 640, 200, 16, "640 x 200, 16 colours"},
    {Mode::Ega320, 320, 200, 16, "320 x 200, 16 colours"},
    {Mode::Vga320, 320, 200, 256, "320 x 200, 256 colours"},
    {Mode::Mono640, 640, 200, 2, "640 x 200, 2 colours"},
};

void text_page() {
  vpc::screen(Mode::Text);
  vpc::color(15, 1);
  vpc::cls();
  vpc::locate(2, 3);
  vpc::print("Virtual PC demonstration");
  for (int c = 0; c < 16; ++c) {
    vpc::locate(4 + c, 3);
    // Colour 0 would be invisible on background 0, so it alone gets background 7.
    vpc::color(c, c == 0 ? 7 : 0);
    vpc::print("\xDB\xDB\xDB\xDB colour " + std::to_string(c));
  }
  vpc::locate(4, 30);
  // 30 is 14 + 16; the added 16 makes the characters blink.
  vpc::color(30, 1);
  vpc::print("blinking");
  vpc::locate(23, 3);
  vpc::color(14, 1);
  vpc::print("Press a key");
}

void graphics_page(const DemoMode& m) {
  vpc::screen(m.mode);
  const int bars = m.colours < 16 ? m.colours : 16;
  for (int y = 20; y < 120; ++y) {
    // The band climbs from 0 at y = 20 to 99 * 255 / 99 = 255 at y = 119.
    const int band = m.colours == 256 ? (y - 20) * 255 / 99 : 0;
    for (int b = 0; b < bars; ++b) {
      // Each bar ends one pixel before the next: at width 320, bar 0 covers 0 to 19.
      const int x1 = b * m.width / bars, x2 = (b + 1) * m.width / bars - 1;
      vpc::line(x1, y, x2, y, m.colours == 256 ? (band + b) % 256 : b);
    }
  }
  // A diamond of single pixels and a frame of lines.
  for (int i = 0; i < 60; ++i) {
    // Colour 0 is skipped: with 16 colours, i = 14 gives 15 and i = 15 wraps to 1.
    const int cx = m.width / 2, cy = 160, colour = m.colours == 2 ? 1 : 1 + i % (m.colours - 1);
    vpc::pset(cx + i, cy - 30 + i / 2, colour);
    vpc::pset(cx - i, cy - 30 + i / 2, colour);
  }
  vpc::line(0, 0, m.width - 1, 0, m.colours - 1);
  vpc::line(0, m.height - 1, m.width - 1, m.height - 1, m.colours - 1);
  vpc::locate(2, 2);
  vpc::print(m.title);
  vpc::locate(25, 2);
  vpc::print("Press a key");
}

}  // namespace

int main() {
  return vpc::run_program("vpc_demo", {"Virtual PC demonstration"}, [] {
    text_page();
    vpc::play("T160 O3 L8 C E G > C4");
    vpc::wait_key();
    for (const DemoMode& m : kModes) {
      graphics_page(m);
      vpc::play("T180 O4 L16 C D E F G A B > C8");
      vpc::wait_key();
    }
    // The last row of kModes leaves a graphics mode set, so text mode returns before the farewell.
    vpc::screen(Mode::Text);
    vpc::print("Goodbye.");
    vpc::wait_key();
  });
}
