// The command keys of the pass: what each prints and sounds, in both cases, the questions of
// the reset and the quit, and the sound message's clearing.
#include "bruvio72/procedures.h"
#include "bruvio72/tests/play_state.h"
#include "bruvio72/tests/saves_fixture.h"
#include "platform/pc.h"
#include "platform/screen/screen.h"

namespace bruvio72 {
namespace {

using namespace testing;

using Hz = std::vector<int>;
using namespace std::string_literals;

// A test puts a key into X_s, runs step_commands on the game and then looks at row 24, the tones,
// the switches and the files. Answers to a question must be typed beforehand, because the question
// is asked and answered inside that one call.
class Commands : public testing::SavesTest {
 protected:
  // Ends with the blanks the command printed after its words.
  static std::string message_line() { return row_text(24); }
};

// Builds a whole 80-column row: padded("Suono disattivato!!", 12) is 11 blanks, 19 characters and
// 50 blanks. The words must end by column 80, or the unsigned subtraction wraps round.
std::string padded(const std::string& words, int from_column) {
  std::string line = std::string(static_cast<std::size_t>(from_column - 1), ' ') + words;
  return line + std::string(80 - line.size(), ' ');
}

struct KeyCase {
  std::string key;
  int16_t board, bombs, sound_off;
  std::string line;  // row 24 afterwards
  Hz tones;          // heard
  int16_t sound_off_after;
  // False means the step takes the key and leaves X_s empty.
  bool key_kept;  // the key goes on to the movement step
};

TEST_F(Commands, EachKeyInBothCases) {
  const std::string none(80, ' ');
  const std::string count = padded("              Oggetti presenti al momento: 5 ", 1);
  const std::string one = padded("          Hai a disposizione una bomba!", 1);
  const std::string three = padded("          Hai a disposizione 3 bombe!", 1);
  const std::string no_bomb = padded("           Nessuna bomba disponibile!", 1);
  const std::string off = padded("Suono disattivato!!", 12);
  const std::string on = padded(" Suono attivato!!", 12);
  // The bomb key answers on boards 4, 5 and 8 and is silent on 1 and 3, even with 2 bombs in hand.
  // The sound keys act only when they change the switch; otherwise the key is kept. Switching off
  // still sounds its 3000 tone. The s suffix keeps the leading NUL of the two-character key.
  const KeyCase cases[] = {
      {"n", 1, 0, 0, count, {2500}, 0, true},  {"N", 1, 0, 1, count, {}, 1, true},
      {"b", 4, 1, 0, one, {1000}, 0, true},    {"B", 8, 3, 0, three, {1000}, 0, true},
      {"b", 5, 0, 0, no_bomb, {100}, 0, true}, {"B", 4, 0, 1, no_bomb, {}, 1, true},
      {"b", 3, 2, 0, none, {}, 0, true},       {"B", 1, 0, 0, none, {}, 0, true},
      {"e", 1, 0, 0, off, {3000}, 1, false},   {"E", 1, 0, 0, off, {3000}, 1, false},
      {"e", 1, 0, 1, none, {}, 1, true},       {"a", 1, 0, 1, on, {3000}, 0, false},
      {"A", 1, 0, 1, on, {3000}, 0, false},    {"A", 1, 0, 0, none, {}, 0, true},
      {"x", 1, 0, 0, none, {}, 0, true},       {"\0H"s, 1, 0, 0, none, {}, 0, true},
  };
  for (const KeyCase& c : cases) {
    fresh_game();
    // Five items counted; dead creatures and other codes are not.
    const char* codes[] = {"5", "6", "t", "T", "<", "8", "9", "M", "V", "1", "E", "H"};
    int column = 10;
    // The twelve codes fill columns 10 to 21 of row 5.
    for (const char* code : codes) put_cell(column++, 5, code);
    set_board_number(c.board);
    M.SOU_i = c.sound_off;
    Gioco& g = game();
    g.BOMBA_i = c.bombs;
    // Any value but 0 would do: it shows whether the step reset the counter.
    g.NN_i = 17;
    g.X_s = c.key;
    listen();
    EXPECT_EQ(step_commands(g), Flow::Go) << c.key;
    EXPECT_EQ(message_line(), c.line) << c.key << " board " << c.board;
    EXPECT_EQ(heard(), c.tones) << c.key << " board " << c.board;
    EXPECT_EQ(M.SOU_i, c.sound_off_after) << c.key;
    EXPECT_EQ(g.X_s, c.key_kept ? c.key : std::string()) << c.key;
    // The whole chain of comparisons is the condition of the ?:. The item and bomb messages set
    // NN_i to 0, while a blank row or a sound message leaves it at 17.
    EXPECT_EQ(g.NN_i, c.line == none || c.line == off || c.line == on ? 17 : 0) << c.key;
  }
}

// With the sound off there is no tone to compare, so the elapsed time is what proves the pause.
// The bomb count is not set here and comes from the fixture's game.
TEST_F(Commands, NoBombPausesWithTheSoundOffToo) {
  set_board_number(4);
  set_sound_off(true);
  game().X_s = "b";
  const float before = vpc::timer();
  step_commands(game());
  EXPECT_GT(vpc::timer() - before, 0.02f) << "the rest P60";
}

struct QuestionCase {
  const char* key;
  // Typed in this order; the last one decides, and those before it must be read and ignored.
  std::vector<std::string> answers;
  bool yes;
};

TEST_F(Commands, ResetAsksAndStartsAgainOnYes) {
  const QuestionCase cases[] = {
      {"r", {"n"}, false},
      {"R", {"x", "\x1b", "\r", "N"}, false},
      {"r", {"S"}, true},
      {"R", {"q", "s"}, true},
  };
  for (const QuestionCase& c : cases) {
    fresh_game();
    // Cleared for each case, so that a file found afterwards was written by this step.
    std::filesystem::remove("schemi.tip");
    std::filesystem::remove("rese.tmp");
    // Board 3, unlocked 5 and theme 2 differ, so each place in schemi.tip shows which value went
    // there.
    set_board_number(3);
    set_unlocked_boards(5);
    set_frame_theme(2);
    set_delay_flag(1);
    game().X_s = c.key;
    type(c.answers);
    listen();
    const Flow flow = step_commands(game());
    // Only the first tone is checked, the one that goes with the question.
    EXPECT_EQ(heard().front(), 4000) << c.key;
    EXPECT_EQ(message_line(), std::string(80, ' ')) << "the question is erased";
    EXPECT_TRUE(vpc::Machine::current().keyboard().pending().empty()) << "every answer was read";
    if (c.yes) {
      EXPECT_EQ(flow, Flow::Leave);
      EXPECT_EQ(replay_flag(), 1);
      EXPECT_EQ(file_bytes("schemi.tip"), "\" 3\",\" 5\",2\r\n");
      EXPECT_EQ(file_bytes("rese.tmp"), "1,1\r\n");
    } else {
      EXPECT_EQ(flow, Flow::Go);
      EXPECT_EQ(replay_flag(), 0);
      EXPECT_FALSE(std::filesystem::exists("schemi.tip"));
      EXPECT_FALSE(std::filesystem::exists("rese.tmp"));
      EXPECT_EQ(game().X_s, c.key) << "the key goes on to the move";
    }
  }
}

TEST_F(Commands, EscAndNoPlaysOn) {
  game().X_s = "\x1b";
  type({"a", "n"});
  EXPECT_EQ(step_commands(game()), Flow::Go);
  EXPECT_EQ(M.SOU_i, 0) << "the a answered nothing";
  EXPECT_EQ(vpc::screen_mode(), vpc::Mode::Ega640);
  EXPECT_FALSE(std::filesystem::exists("rese.tmp"));
}

TEST_F(Commands, EscAndYesWritesTheFilesAndSaysFarewell) {
  // The files and the farewell screen must be the same with the sound on and off; only the tones
  // differ.
  for (const int sound_off : {0, 1}) {
    fresh_game();
    set_board_number(8);
    set_unlocked_boards(8);
    set_frame_theme(3);
    M.SOU_i = static_cast<int16_t>(sound_off);
    // An older record with both flags at 1, so that 0,0 afterwards proves the quit rewrote it.
    put_file("rese.tmp", "1,1\r\n");
    game().X_s = "\x1b";
    type({"s"});
    listen();
    bool ended = false;
    try {
      // The quit leaves by an exception instead of a return value, so the checks on files and
      // screen come after the catch.
      step_commands(game());
    } catch (const vpc::ProgramEnd&) { ended = true; }
    EXPECT_TRUE(ended);
    EXPECT_EQ(file_bytes("schemi.tip"), "\" 8\",\" 8\",3\r\n");
    EXPECT_EQ(file_bytes("rese.tmp"), "0,0\r\n");
    EXPECT_EQ(vpc::screen_mode(), vpc::Mode::Text);
    EXPECT_EQ(row_text(1).substr(0, 43), "Grazie per aver giocato a Bruvio !!!.......");
    const vpc::Screen& screen = vpc::Machine::current().screen();
    // Column 27 is the B of Bruvio. The colour is 14, yellow, plus 16 for blinking; the text
    // around it keeps 7.
    EXPECT_EQ(screen.foreground_at(1, 27), 30) << "the name blinks in yellow";
    EXPECT_EQ(screen.foreground_at(1, 1), 7);
    // First 4800, then a rise from 100 to 3700 in steps of 600.
    const Hz farewell = sound_off == 0 ? Hz{4800, 100, 700, 1300, 1900, 2500, 3100, 3700} : Hz{};
    EXPECT_EQ(heard(), farewell);
  }
}

// The pass that prints the message is not one of the twenty. Nineteen passes with a key leave it
// standing, with a keyless pass before each to show that those are not counted, and the twentieth
// erases it and sets both counters back to 0.
TEST_F(Commands, TheSoundMessageGoesAfterTwentyPassesWithAKey) {
  Gioco& g = game();
  g.X_s = "e";
  step_commands(g);
  const std::string off = padded("Suono disattivato!!", 12);
  for (int pass = 1; pass <= 19; ++pass) {
    g.X_s = "";
    step_commands(g);  // a pass without a key does not count
    g.X_s = "\0M"s;
    step_commands(g);
    ASSERT_EQ(row_text(24), off) << "pass " << pass;
  }
  g.X_s = "x";
  step_commands(g);
  EXPECT_EQ(row_text(24), std::string(80, ' '));
  EXPECT_EQ(g.SUOCO_i, 0);
  EXPECT_EQ(g.COUNTE_i, 0);
}

}  // namespace
}  // namespace bruvio72
