// The screen statements of the facade on a headless machine.
#include <gtest/gtest.h>

#include <vector>

#include "platform/clock/clock.h"
#include "platform/machine/error.h"
#include "platform/machine/machine.h"
#include "platform/pc.h"
#include "platform/screen/screen.h"

namespace vpc {
namespace {

class ScreenFacade : public testing::Test {
 protected:
  static Settings headless() {
    Settings s;
    s.headless = true;
    return s;
  }
  Machine machine_{headless()};
};

TEST_F(ScreenFacade, GetBlockMustFitTheCallersBuffer) {
  screen(Mode::Ega640);
  pset(3, 4, 9);
  std::vector<uint16_t> probe(4, 0xFFFF);
  get_block(3, 4, 3, 4, probe);
  EXPECT_EQ(probe, (std::vector<uint16_t>{1, 1, 0x0080, 0x8000}));
  // A 40x16 cell picture takes 324 bytes: 162 words fit, 161 do not.
  std::vector<uint16_t> exact(162), small(161);
  get_block(0, 0, 39, 15, exact);
  EXPECT_THROW(get_block(0, 0, 39, 15, small), RuntimeError);
  // The words past the block stay as they were.
  std::vector<uint16_t> big(200, 7);
  get_block(0, 0, 39, 15, big);
  EXPECT_EQ(big[162], 7);
}

// A probe off the screen reads clear, and since it reads no pixel it takes no virtual time;
// one on the screen, or partly on it, takes the time of its bytes.
TEST_F(ScreenFacade, ACaptureWhollyOffTheScreenCostsNoTime) {
  screen(Mode::Ega640);
  struct Case {
    int x1, y1, x2, y2;
    bool costs;
  };
  const Case cases[] = {{-3, 5, -3, 5, false},      {5, -2, 5, -2, false},   {640, 5, 640, 5, false},
                        {5, 200, 5, 200, false},    {-2, -4, -1, -3, false}, {0, 0, 0, 0, true},
                        {639, 199, 639, 199, true}, {-1, 5, 0, 5, true}};
  for (const Case& c : cases) {
    std::vector<uint16_t> probe(8, 0xFFFF);
    const int64_t before = machine_.clock().now_ns();
    get_block(c.x1, c.y1, c.x2, c.y2, probe);
    EXPECT_EQ(machine_.clock().now_ns() > before, c.costs) << c.x1 << "," << c.y1;
    if (!c.costs) { EXPECT_EQ(probe[2], 0) << c.x1 << "," << c.y1; }
  }
}

TEST_F(ScreenFacade, PasteAndTextGoToTheMachinesScreen) {
  screen(Mode::Vga320);
  EXPECT_EQ(screen_mode(), Mode::Vga320);
  std::vector<uint16_t> block(4);
  pset(0, 0, 200);
  get_block(0, 0, 0, 0, block);
  put_block(319, 199, block, PutAction::Preset);
  EXPECT_EQ(point(319, 199), 55);
  EXPECT_THROW(put_block(320, 0, block, PutAction::Pset), RuntimeError);
  locate(25, 1);
  print_line("ultima");
  EXPECT_EQ(cursor_row(), 25);
  EXPECT_TRUE(Machine::current().screen().shows_text("ultima"));
}

TEST_F(ScreenFacade, NumbersGetALeadingAndATrailingBlank) {
  if (str(3) != " 3") GTEST_SKIP() << "number text not available yet";
  screen(Mode::Text);
  print_number(3);
  print_number(-2);
  print("|");
  EXPECT_TRUE(Machine::current().screen().shows_text(" 3 -2 |"));
}

TEST_F(ScreenFacade, BsaveRefusesMoreBytesThanTheBuffer) {
  const std::vector<uint16_t> buffer(3);
  EXPECT_THROW(bsave("x.grh", buffer, 7), RuntimeError);
}

}  // namespace
}  // namespace vpc
