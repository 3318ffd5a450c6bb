// The processor-speed setup: its screen, its keys and the two files it writes.
#include "companions/ritmo2.h"

#include "companions/tests/companions_fixture.h"

namespace companions::testing {
namespace {

class Ritmo2 : public Companions {
 protected:
  // Runs the setup to its end; true when it ended the program (Esc).
  bool run() {
    // A new module for each run keeps one case's choice from reaching the next, so only the files
    // carry state.
    ritmo2::Module m;
    const bool ended = ends_program([&] { ritmo2::RITMO2(m); });
    PROC = m.PROC_i;
    return ended;
  }
  int16_t PROC = -99;
};

// Enter writes the choice to "proce.tip"; Esc writes "rese.tmp" instead and leaves "proce.tip" as
// it was, even after an arrow. An arrow stops at 0 and 1, and brings a stored value outside them
// to the nearer end: 5 with Up becomes 1, -3 with Down becomes 0.
TEST_F(Ritmo2, KeysAndTheStoredChoice) {
  struct Case {
    const char* stored;  // nullptr: no "proce.tip"
    std::vector<std::string> keys;
    const char* proce_after;  // nullptr: no file
    bool replay_zeroed;
  };
  const Case cases[] = {
      {nullptr, {kEnter}, "0\r\n", false},
      {"1\r\n", {kEnter}, "1\r\n", false},
      {"1\r\n", {kUp, kEnter}, "0\r\n", false},
      {nullptr, {kDown, kDown, kEnter}, "1\r\n", false},  // no wrap
      {"0\r\n", {kUp, kEnter}, "0\r\n", false},
      {nullptr, {"P", kEnter}, "1\r\n", false},  // the typed capitals act as arrows
      {"1\r\n", {"H", kEnter}, "0\r\n", false},
      {nullptr, {"p", "x", " ", kRight, "1", kEnter}, "0\r\n", false},  // other keys ignored
      {"\"1\"\r\n", {kEnter}, "0\r\n", false},                          // the quoted dialect reads as 0
      {"5\r\n", {kEnter}, "5\r\n", false},                              // kept as read without an arrow
      {"5\r\n", {kUp, kEnter}, "1\r\n", false},
      {"-3\r\n", {kDown, kEnter}, "0\r\n", false},
      {nullptr, {kDown, kEsc}, nullptr, true},
      {"1\r\n", {kUp, kEsc, kEnter}, "1\r\n", true},
  };
  for (const Case& c : cases) {
    // Both files outlive a run, and a leftover would pass for this case's stored choice or its
    // result.
    std::filesystem::remove("proce.tip");
    std::filesystem::remove("rese.tmp");
    if (c.stored) put_file("proce.tip", c.stored);
    // The keys are queued before the run, which then finds them waiting when it reads the
    // keyboard.
    for (const std::string& key : c.keys) ASSERT_TRUE(vpc::Machine::current().keyboard().type(key));
    const std::string label = std::string(c.stored ? c.stored : "none") + " keys " + std::to_string(c.keys.size());
    // One flag serves twice, because the ending by Esc is also the one that writes "rese.tmp".
    EXPECT_EQ(run(), c.replay_zeroed) << label;
    if (c.proce_after) {
      EXPECT_EQ(file_bytes("proce.tip"), c.proce_after) << label;
    } else {
      EXPECT_FALSE(exists("proce.tip")) << label;
    }
    if (c.replay_zeroed) {
      EXPECT_EQ(file_bytes("rese.tmp"), "0,0\r\n") << label;
    } else {
      EXPECT_FALSE(exists("rese.tmp")) << label;
    }
    // Keys after Esc stay unread, as the Enter of the last case does, and would otherwise be taken
    // by a following run.
    while (!vpc::Machine::current().keyboard().read().empty()) {}
  }
}

TEST_F(Ritmo2, MenuScreenStaysAfterEnter) {
  put_file("proce.tip", "1\r\n");
  type({kEnter});
  EXPECT_FALSE(run());
  EXPECT_EQ(cells(4, 35, 14), "- Processore -");
  // Each box is 21 cells wide, columns 32 to 52: a corner, 19 line glyphs and a corner. With three
  // rows inside, the boxes end at rows 11 and 21.
  const std::string top = "\xC9" + std::string(19, '\xCD') + "\xBB";
  const std::string bottom = "\xC8" + std::string(19, '\xCD') + "\xBC";
  for (int box_top : {7, 17}) {
    EXPECT_EQ(cells(box_top, 32, 21), top) << box_top;
    for (int row = box_top + 1; row <= box_top + 3; ++row) {
      EXPECT_EQ(cells(row, 32, 1), "\xBA") << row;
      EXPECT_EQ(cells(row, 52, 1), "\xBA") << row;
      EXPECT_EQ(screen().foreground_at(row, 52), 15);
    }
    EXPECT_EQ(cells(box_top + 4, 32, 21), bottom) << box_top;
  }
  EXPECT_EQ(cells(8, 34, 17), "Lento o Dosbox ..");
  EXPECT_EQ(cells(10, 34, 17), "Veloce ..........");
  EXPECT_EQ(cells(18, 34, 17), "<\x18 o \x19>=seleziona");
  EXPECT_EQ(cells(20, 36, 13), "<\x11\xD9>=conferma");
  // Help text in yellow, the key glyphs in light green.
  EXPECT_EQ(screen().foreground_at(18, 34), 14);
  // The text starts at column 34 with "<", so the arrow glyph is at 35. On row 20 it starts at 36,
  // which puts the second key glyph at 38 and the yellow ">" at 39.
  EXPECT_EQ(screen().foreground_at(18, 35), 10);
  EXPECT_EQ(screen().foreground_at(20, 38), 10);
  EXPECT_EQ(screen().foreground_at(20, 39), 14);
  // The stored line is highlighted in blue on the highlight colour, the other plain.
  EXPECT_EQ(screen().foreground_at(10, 34), 1);
  EXPECT_NE(screen().background_at(10, 34), 0);
  EXPECT_EQ(screen().foreground_at(8, 34), 15);
  EXPECT_EQ(screen().background_at(8, 34), 0);
  EXPECT_EQ(screen().background(), 0);
}

// Row 8 stands for the value 0 and row 10 for 1. A stored 5 matches neither, so no line is lit
// until an arrow brings the value into range.
TEST_F(Ritmo2, HighlightFollowsTheArrows) {
  struct Case {
    const char* stored;
    std::vector<std::string> keys;
    int highlighted_row;  // 0: none
  };
  const Case cases[] = {{nullptr, {}, 8},         {nullptr, {kDown}, 10}, {nullptr, {kDown, kDown}, 10},
                        {"1\r\n", {kUp, kUp}, 8}, {"5\r\n", {}, 0},       {"5\r\n", {kDown}, 10}};
  for (const Case& c : cases) {
    std::filesystem::remove("proce.tip");
    if (c.stored) put_file("proce.tip", c.stored);
    for (const std::string& key : c.keys) ASSERT_TRUE(vpc::Machine::current().keyboard().type(key));
    // Enter leaves the menu on the screen, where the colours can be read after the run; Esc would
    // clear it.
    type({kEnter});
    EXPECT_FALSE(run());
    for (int row : {8, 10}) {
      const bool lit = row == c.highlighted_row;
      // Column 40 lies inside both menu texts, which run from column 34 to 50.
      EXPECT_EQ(screen().background_at(row, 40) != 0, lit) << (c.stored ? c.stored : "none") << " row " << row;
      EXPECT_EQ(screen().foreground_at(row, 40), lit ? 1 : 15) << row;
    }
  }
}

TEST_F(Ritmo2, EscEndsOnAClearedScreen) {
  type({kEsc});
  EXPECT_TRUE(run());
  // These are the cells of the menu's title, blank again after Esc.
  EXPECT_EQ(cells(4, 35, 14), std::string(14, ' '));
  EXPECT_EQ(screen().foreground(), 7);
  EXPECT_EQ(screen().background(), 0);
}

// An empty file is not treated like a missing one: without the file the choice starts at 0, but
// reading from an empty file runs past its end.
TEST_F(Ritmo2, EmptyChoiceFileIsAnError) {
  put_file("proce.tip", "");
  type({kEnter});
  EXPECT_EQ(vpc::testing::error_of([&] { run(); }), vpc::msg::kInputPastEnd);
}

}  // namespace
}  // namespace companions::testing
