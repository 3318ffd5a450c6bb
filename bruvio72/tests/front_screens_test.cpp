// The title screen, board menu, key legend, saved-games menu, high-score table and play-again
// prompt on a headless machine.
#include "bruvio72/procedures.h"
#include "bruvio72/tests/front_fixture.h"
#include "bruvio72/tests/play_state.h"
#include "platform/screen/cp437.h"
#include "shared/small_files.h"

namespace bruvio72::testing {
namespace {

using namespace testing;

// The arrows are built from character lists because a literal such as "\0H" would be cut at its
// NUL.
const std::string kEsc = "\x1b", kEnter = "\r", kUp{'\0', 'H'}, kDown{'\0', 'P'};

class TitleScreen : public FrontScreens {
 protected:
  // The base class must go first: it enters the temporary directory and starts the machine on
  // which the pictures are drawn. The picture files stay there when a test later replaces the
  // machine.
  void SetUp() override {
    FrontScreens::SetUp();
    make_front_pictures();
  }
  // Runs the title screen with RESE_i 1 (no credits page) until it returns, ends the
  // program, or the script runs out.
  static bool run_title() {
    // The flag lives in the module's state, not in the machine, so start_machine leaves it alone.
    // The result is false only when the title screen returns by itself, that is, when a game was
    // chosen.
    set_replay_flag(1);
    return ends_program([] { title_screen(); });
  }
};

TEST_F(TitleScreen, AnniversaryLineFromTheVirtualDate) {
  struct Case {
    const char* clock;
    std::string line;  // "" for none
  };
  const Case cases[] = {
      {"1993-06-01 09:00:00", "*** 0° Anniversario (1993-1993) ***"_cp},
      {"2023-12-31 23:00:00", "*** 30° Anniversario (1993-2023) ***"_cp},
      {"2024-01-01 00:00:01", ""},
  };
  for (const auto& c : cases) {
    // The script presses no key, so the title screen keeps running until the script ends it. The
    // machine stays alive after that, and its screen can be read.
    start_machine(c.clock, "wait 6000\n");
    ASSERT_TRUE(run_title());
    // The line starts in column 24. Without an anniversary the whole row must be blank.
    EXPECT_EQ(row_text(8), c.line.empty() ? "" : std::string(23, ' ') + c.line) << c.clock;
    EXPECT_EQ(row_text(10).substr(42), "Stai attento a non mangiare troppo!!");
  }
}

TEST_F(TitleScreen, SavedGamesKeyIsGreyAndIgnoredWithoutASavedGame) {
  // Both letter cases are tried. Had either opened the saved-games menu, the checks on the choice
  // below would fail.
  start_machine("2024-03-10 12:00:00", "key \"P\"\nwait 6000\nkey \"p\"\nwait 6000\n");
  ASSERT_TRUE(run_title());  // the script ran out: the animation was still going
  EXPECT_EQ(screen().char_at(23, 46), 'P');
  EXPECT_EQ(screen().foreground_at(23, 46), 8);
  EXPECT_EQ(screen().foreground_at(23, 48), 8);  // "Partite Salvate" grey too
  EXPECT_EQ(saved_game_chosen(), 0);
  EXPECT_FALSE(exists("schemi.tip"));
}

TEST_F(TitleScreen, SavedGamesKeyIsGreenWithASavedGame) {
  // The slot's two files are made with the fixture's first machine, and the title screen of the
  // next one finds them in the directory.
  make_saved_slot(5);
  start_machine("2024-03-10 12:00:00", "wait 6000\n");
  ASSERT_TRUE(run_title());
  EXPECT_EQ(screen().foreground_at(23, 46), 10);
  EXPECT_EQ(screen().foreground_at(23, 48), 15);
}

TEST_F(TitleScreen, BoardMenuWithThreeUnlocked) {
  struct Case {
    int16_t selected;
    const char* keys;
    int16_t chosen;
  };
  const Case cases[] = {
      {3, "Right", 1}, {1, "Left", 3}, {3, "Left", 2}, {2, "\"M\"", 3},  // a typed capital acts as an arrow
  };
  for (const auto& c : cases) {
    // The record holds the selected board, the highest unlocked one and a number. It is written
    // anew for every case because the previous run stored its own choice there.
    put_file("schemi.tip", "\" " + std::to_string(c.selected) + "\",\" 3\",1\r\n");
    // The arrow moves the selection and Enter accepts it, so the title screen returns before the
    // script runs out. From 3, Right wraps to 1 and the file then holds " 1" with " 3" unchanged.
    start_machine("2024-03-10 12:00:00", std::string("key ") + c.keys + "\nwait 4000\nkey Enter\nwait 2000\n");
    ASSERT_FALSE(run_title()) << c.keys;
    EXPECT_EQ(board_number(), c.chosen) << c.selected << " " << c.keys;
    EXPECT_EQ(saved_game_chosen(), 0);
    EXPECT_EQ(play_screen_flag(), 2);
    EXPECT_EQ(file_bytes("schemi.tip"), "\" " + std::to_string(c.chosen) + "\",\" 3\",1\r\n");
  }
}

TEST_F(TitleScreen, BoardMenuShowsUnlockedAndSelectedNumbers) {
  put_file("schemi.tip", "\" 2\",\" 3\",0\r\n");
  start_machine("2024-03-10 12:00:00", "wait 6000\n");
  ASSERT_TRUE(run_title());
  EXPECT_EQ(row_text(19).substr(44), "Schema:  1  2  3  4  5  6  7  8");
  // Board 2 is selected (14), 1 and 3 are unlocked (7), and 4 to 8 are locked (8). The digits
  // stand three columns apart from column 54 on, so board 8 is in column 75.
  const int expected_colours[] = {7, 14, 7, 8, 8, 8, 8, 8};
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(screen().foreground_at(19, 54 + 3 * (n - 1)), expected_colours[n - 1]) << n;
}

TEST_F(TitleScreen, EscEndsTheProgramWithTheReplayFileReset) {
  put_file("rese.tmp", "1,1\r\n");
  start_machine("2024-03-10 12:00:00", "wait 2000\nkey Esc\nwait 2000\n");
  ASSERT_TRUE(run_title());
  // The reset matters at the next start: a replay flag of 0 brings the credits page back, where
  // the stored 1 would have skipped it.
  EXPECT_EQ(file_bytes("rese.tmp"), "0,0\r\n");
  EXPECT_EQ(screen().mode(), vpc::Mode::Text);
}

TEST_F(TitleScreen, CreditsPageFirstWhenReplayFlagIsZero) {
  start_machine("2024-03-10 12:00:00", "wait 2000\n");
  // run_title would set the flag to 1 and skip the page under test, so the title screen is called
  // directly. No key is pressed, and the script ends with the credits still shown.
  set_replay_flag(0);
  ASSERT_TRUE(ends_program([] { title_screen(); }));
  EXPECT_EQ(screen().mode(), vpc::Mode::Vga320);
  EXPECT_EQ(row_text(4).substr(13), "- BRUVIO 7.2 -");
  EXPECT_EQ(row_text(23).substr(12), "Premi un tasto...");
}

TEST_F(TitleScreen, EscInTheSavedGamesMenuShowsAFreshTitleScreen) {
  // Without a filled slot the key P would be ignored and the menu never entered.
  make_saved_slot(2);
  put_file("schemi.tip", "\" 4\",\" 5\",1\r\n");
  // Back and forth many times: each Esc leads to a new title screen, never a nested one.
  std::string script;
  for (int i = 0; i < 12; ++i) script += "wait 1000\nkey \"P\"\nwait 1000\nkey Esc\n";
  script += "wait 1000\nkey Enter\nwait 1000\n";
  start_machine("2024-03-10 12:00:00", script);
  ASSERT_FALSE(run_title());
  EXPECT_EQ(saved_game_chosen(), 0);
  EXPECT_EQ(replay_flag(), 1);
  // The board from schemi.tip survives the twelve visits, although the saved-games menu starts its
  // pointer from this same number.
  EXPECT_EQ(board_number(), 4);
  EXPECT_EQ(row_text(2).substr(35), "Schema 4");  // the key legend followed
}

class SavedGamesMenu : public FrontScreens {
 protected:
  void SetUp() override {
    FrontScreens::SetUp();
    make_front_pictures();
    make_saved_slot(5);
    set_frame_theme(1);
    // This is the state in which the title screen hands over to the menu. Starting from 1 lets the
    // Esc test see it go back to 0.
    set_saved_game_chosen(1);
  }
};

TEST_F(SavedGamesMenu, PointerStopsAtSlotsOneAndEight) {
  struct Case {
    int16_t start;
    const char* key;
    int pointer_y;
  };
  // The heights follow 8 + 22 * (slot - 1): Down from 4 reaches slot 5 at 96, Up reaches slot 3 at
  // 52.
  const Case cases[] = {{1, "Up", 8}, {8, "Down", 162}, {4, "Down", 96}, {4, "Up", 52}};
  for (const auto& c : cases) {
    start_machine("2024-03-10 12:00:00", std::string("key ") + c.key + "\nwait 2000\n");
    // The menu takes the board number as the pointer's starting slot.
    set_board_number(c.start);
    ASSERT_TRUE(ends_program(PARTITE));
    EXPECT_EQ(screen().point(471, c.pointer_y + 1), kPointerColour) << c.start;
    for (int n = 1; n <= 8; ++n) {
      const int y = 8 + 22 * (n - 1);
      if (y == c.pointer_y) continue;
      // The slot that the pointer left must have been wiped, or two pointers would show.
      EXPECT_NE(screen().point(471, y + 1), kPointerColour) << c.start << " slot " << n;
    }
  }
}

TEST_F(SavedGamesMenu, SlotsShowThumbnailsOrTheEmptyPicture) {
  start_machine("2024-03-10 12:00:00", "wait 2000\n");
  set_board_number(1);
  ASSERT_TRUE(ends_program(PARTITE));
  for (int n = 1; n <= 8; ++n) {
    // The thumbnails start at 7 for slot 1 and at 95 for slot 5, one pixel above the pointer's
    // heights. The sample is taken one row inside the square.
    const int y = 25 + 22 * (n - 1) - 18;
    EXPECT_EQ(screen().point(93, y + 1), n == 5 ? kThumbnailColour : kEmptyColour) << n;
  }
}

TEST_F(SavedGamesMenu, EnterTakesOnlyAFilledSlot) {
  start_machine("2024-03-10 12:00:00", "");
  set_board_number(2);
  // The 6 differs from the slot chosen below, so the last check also shows that the two fields of
  // the record are not mixed up and that a saved game leaves the unlocked boards alone.
  set_unlocked_boards(6);
  // Enter on empty slot 2 does nothing; three downs reach slot 5.
  type({kEnter, kDown, kDown, kEnter, kDown, kEnter});
  ASSERT_FALSE(ends_program(PARTITE));
  EXPECT_EQ(board_number(), 5);
  EXPECT_EQ(slot(), "5");
  EXPECT_EQ(saved_game_chosen(), 1);
  EXPECT_EQ(file_bytes("schemi.tip"), "\" 5\",\" 6\",1\r\n");
}

TEST_F(SavedGamesMenu, EscGoesBackWithoutChoosing) {
  start_machine("2024-03-10 12:00:00", "");
  set_board_number(3);
  // Two downs put the pointer on slot 5, the filled one, so it is Esc and not an empty slot that
  // prevents the choice. The board number must still be 3 afterwards.
  type({kDown, kDown, kEsc});
  ASSERT_FALSE(ends_program(PARTITE));
  EXPECT_EQ(saved_game_chosen(), 0);
  EXPECT_EQ(replay_flag(), 1);
  EXPECT_EQ(board_number(), 3);
  EXPECT_EQ(slot(), "");
  EXPECT_FALSE(exists("schemi.tip"));
}

class KeyLegendScreen : public FrontScreens {
 protected:
  void SetUp() override {
    FrontScreens::SetUp();
    make_front_pictures();
    // Board 1 has no digit in its name. The names must match the pictures made above, which add
    // "c.grh" to them.
    for (int n = 1; n <= 8; ++n) set_board_file(n, n == 1 ? "schema" : "schema" + std::to_string(n));
  }
};

TEST_F(KeyLegendScreen, BoardsThreeAndFourOnASlowAndAFastMachine) {
  struct Case {
    int16_t board;
    int16_t BEP2_i;
    int enter_column;
    bool bombs;
  };
  // The columns of the Enter sign are those of the legend rules: 33 without the bomb texts, 52
  // with them. The third case runs on the screen left by the second, so the waiting message must
  // also be gone from row 23.
  const Case cases[] = {{3, 0, 33, false}, {4, 0, 52, true}, {4, 1, 52, true}};
  for (const auto& c : cases) {
    // Making the pictures ends in text mode, and ATTESA is called here with the graphics mode
    // already set.
    vpc::screen(vpc::Mode::Ega640);
    set_board_number(c.board);
    set_delay_flag(c.BEP2_i);
    ATTESA();
    EXPECT_EQ(row_text(2).substr(35), "Schema " + std::to_string(c.board));
    EXPECT_EQ(screen().char_at(9, c.enter_column), 17) << c.board;
    EXPECT_EQ(screen().char_at(9, c.enter_column + 1), 217) << c.board;
    EXPECT_EQ(screen().foreground_at(9, c.enter_column), 12);
    EXPECT_EQ(row_text(9).find("Spazio=tira bombe") != std::string::npos, c.bombs) << c.board;
    EXPECT_EQ(row_text(23).find("Attendere prego...") != std::string::npos, c.BEP2_i == 0) << c.board;
    EXPECT_EQ(screen().point(121, 21), 2);  // the board's picture
  }
}

class HighScores : public FrontScreens {
 protected:
  void SetUp() override {
    FrontScreens::SetUp();
    make_front_pictures();
    // The table on disk is full with eight entries, so a newcomer pushes one out. Franco's "tanti"
    // counts 0 and makes him the last once sorted, though he stands sixth in the file.
    put_file("score.max", kScores);
    set_delay_flag(0);
  }
  static constexpr const char* kScores =
      "\"Anna\",\" 900\"\r\n\"Bruno\",\" 800\"\r\n\"Carla\",\" 700\"\r\n\"Dario\",\" 600\"\r\n"
      "\"Elena\",\" 500\"\r\n\"Franco\",\"tanti\"\r\n\"Gina\",\" 300\"\r\n\"Ugo\",\" 200\"\r\n";
  static bool run_table(int16_t points) {
    set_points(points);
    return ends_program([] { high_score_table(); });
  }
};

TEST_F(HighScores, NewcomerTyingTheFifthGoesBelowAndTheFileIsRewrittenWhole) {
  // The "x" reaches the question after the name and is ignored; "S" answers it. Mario's 500 goes
  // under Elena's, and Franco drops off the end.
  type({"M", "a", "r", "i", "o", kEnter, "x", "S"});
  ASSERT_FALSE(run_table(500));
  EXPECT_EQ(file_bytes("score.max"),
            "\"Anna\",\" 900\"\r\n\"Bruno\",\" 800\"\r\n\"Carla\",\" 700\"\r\n\"Dario\",\" 600\"\r\n"
            "\"Elena\",\" 500\"\r\n\"Mario\",\" 500\"\r\n\"Gina\",\" 300\"\r\n\"Ugo\",\" 200\"\r\n");
  // The second field is the delay flag, which SetUp made 0.
  EXPECT_EQ(file_bytes("rese.tmp"), "1,0\r\n");
  EXPECT_EQ(replay_flag(), 1);
}

TEST_F(HighScores, NonNumericScoreCountsZero) {
  // One point is enough: it beats the 0 of "tanti", so Zed becomes eighth below Ugo. The question
  // takes a small "s" as well.
  type({"Z", "e", "d", kEnter, "s"});
  ASSERT_FALSE(run_table(1));
  EXPECT_EQ(file_bytes("score.max"),
            "\"Anna\",\" 900\"\r\n\"Bruno\",\" 800\"\r\n\"Carla\",\" 700\"\r\n\"Dario\",\" 600\"\r\n"
            "\"Elena\",\" 500\"\r\n\"Gina\",\" 300\"\r\n\"Ugo\",\" 200\"\r\n\"Zed\",\" 1\"\r\n");
}

TEST_F(HighScores, TableRowsAndNameField) {
  // The script ends during the name entry, before any sorting, so Anna is still first although 950
  // beats her 900.
  start_machine("2024-03-10 12:00:00", "wait 2000\n");
  ASSERT_TRUE(run_table(950));
  EXPECT_EQ(screen().mode(), vpc::Mode::Vga320);
  EXPECT_EQ(cells(6, 7, 8), " 1\xf8 Anna");
  EXPECT_EQ(cells(6, 24, 4), " 900");
  EXPECT_EQ(cells(6, 29, 5), "Punti");
  EXPECT_EQ(cells(11, 7, 10), " 6\xf8 Franco");
  // Scores end in column 27: four characters start in column 24, five in column 23. Place n is on
  // row 5 + n, which puts Franco on row 11.
  EXPECT_EQ(cells(11, 23, 5), "tanti");
  EXPECT_EQ(screen().foreground_at(6, 10), 85);
  EXPECT_EQ(screen().foreground_at(8, 10), 99);
  EXPECT_EQ(screen().foreground_at(9, 10), 71);
  // The empty field is the cursor in column 16 and ten dots, eleven cells for the eleven
  // characters a name can keep.
  EXPECT_EQ(cells(20, 16, 11), "_..........");
}

TEST_F(HighScores, NameEntryKeys) {
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    std::string stored_name;
  };
  const Case cases[] = {
      {"Enter with one character refused", {"a", kEnter, "b", kEnter}, "ab"},
      {"codes 47 and 123 ignored", {"/", "{", "0", " ", "z", kEnter}, "0z"},
      {"Backspace", {"a", "b", "c", "\b", kEnter}, "ab"},
      {"eleven kept", {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", kEnter}, "ABCDEFGHIJK"},
  };
  for (const auto& c : cases) {
    // Each run rewrites the file, so every case starts again from the eight original entries. With
    // 950 points the newcomer is first, and the first line is enough to check the stored name.
    put_file("score.max", kScores);
    start_machine("2024-03-10 12:00:00", "");
    for (const auto& k : c.keys) vpc::Machine::current().keyboard().type(k);
    type({"S"});
    ASSERT_FALSE(run_table(950)) << c.what;
    const std::string first_line = "\"" + c.stored_name + "\",\" 950\"\r\n";
    EXPECT_EQ(file_bytes("score.max").substr(0, first_line.size()), first_line) << c.what;
  }
}

TEST_F(HighScores, EscLeavesTheFileUntouchedAndWritesTheReplayRecord) {
  // Both values of the delay flag are run because it becomes the second field of the replay
  // record.
  for (const int BEP2 : {0, 1}) {
    const auto BEP2_i = static_cast<int16_t>(BEP2);
    put_file("score.max", kScores);
    start_machine("2024-03-10 12:00:00", "");
    set_delay_flag(BEP2_i);
    type({"a", "b", kEsc});
    ASSERT_FALSE(run_table(950));
    EXPECT_EQ(file_bytes("score.max"), kScores);
    // Esc throws away the typed "ab" and the score, but still asks for a replay, as "S" would.
    EXPECT_EQ(file_bytes("rese.tmp"), BEP2_i == 0 ? "1,0\r\n" : "1,1\r\n");
    EXPECT_EQ(replay_flag(), 1);
    EXPECT_FALSE(screen().shows_text("Giochi ancora(S/N)?:"));
  }
}

TEST_F(HighScores, AnswerNShowsFarewellA) {
  type({"a", "b", kEnter, "n"});
  ASSERT_TRUE(run_table(950));
  EXPECT_EQ(screen().mode(), vpc::Mode::Text);
  EXPECT_EQ(row_text(1), "Grazie per aver giocato a Bruvio !!!.......");
  EXPECT_EQ(screen().foreground_at(1, 27), 30);
  EXPECT_FALSE(exists("rese.tmp"));
}

class PlayAgain : public FrontScreens {
 protected:
  void SetUp() override {
    FrontScreens::SetUp();
    vpc::screen(vpc::Mode::Ega640);
    set_frame_theme(1);
    set_delay_flag(1);
  }
};

TEST_F(PlayAgain, OnlySAndNCount) {
  struct Case {
    std::vector<std::string> keys;
    bool ends;
  };
  const Case cases[] = {{{"x", kEnter, "s"}, false}, {{"S"}, false}, {{"y", "N"}, true}, {{"n"}, true}};
  for (const auto& c : cases) {
    // An accepted "S" leaves this file behind, and the cases that end the program check that it is
    // absent.
    std::filesystem::remove("rese.tmp");
    start_machine("2024-03-10 12:00:00", "");
    // The new machine does not keep the graphics mode that SetUp gave to the previous one.
    vpc::screen(vpc::Mode::Ega640);
    for (const auto& k : c.keys) vpc::Machine::current().keyboard().type(k);
    EXPECT_EQ(ends_program([] { play_again_question(); }), c.ends);
    // The key is kept as typed, capital or small, and the refused keys before it leave no trace.
    EXPECT_EQ(play_again_key(), c.keys.back());
    if (c.ends) {
      // This farewell differs from the one after the table, which writes "Bruvio" and has seven
      // dots at the end instead of five.
      EXPECT_EQ(row_text(1), "Grazie per aver giocato a BRUVIO !!!.....");
      EXPECT_FALSE(exists("rese.tmp"));
    } else {
      EXPECT_EQ(file_bytes("rese.tmp"), "1,1\r\n");
    }
  }
}

TEST_F(PlayAgain, PromptInItsFrame) {
  start_machine("2024-03-10 12:00:00", "wait 2000\n");
  vpc::screen(vpc::Mode::Ega640);
  ASSERT_TRUE(ends_program([] { play_again_question(); }));
  EXPECT_EQ(row_text(11).substr(9), "Giochi Ancora (S/N)?:");
  EXPECT_EQ(screen().foreground_at(11, 10), 10);
  EXPECT_EQ(screen().point(63, 73), 7);  // the frame in theme 1
}

// The end of a scored game as the main loop strings it together: the table and "S", the reset
// that keeps only the replay flag, a title screen without credits, then "N" at the question.
TEST_F(HighScores, PlayAgainSkipsTheCreditsThenNSaysGoodbye) {
  put_file("schemi.tip", "\" 1\",\" 1\",1\r\n");
  // One script serves two calls: the name and "S" are used up by the table, the later Enter by the
  // title screen on the same machine.
  start_machine("2024-03-10 12:00:00", "key \"Lia\" Enter \"S\"\nwait 40000\nkey Enter\nwait 2000\n");
  ASSERT_FALSE(run_table(950));
  EXPECT_EQ(file_bytes("rese.tmp"), "1,0\r\n");

  // Clearing the module forgets the flag too, so it has to come back from rese.tmp, where the
  // table wrote it.
  M = Module72{};
  set_replay_flag(shared::read_replay_file().RESE_i);
  ASSERT_EQ(replay_flag(), 1);
  ASSERT_FALSE(ends_program([] { title_screen(); }));
  EXPECT_EQ(screen().mode(), vpc::Mode::Ega640);  // straight to the title: no credits page to pass
  EXPECT_EQ(row_text(2).substr(35), "Schema 1");

  start_machine("2024-03-10 12:00:00", "wait 500\nkey \"N\"\nwait 500\n");
  vpc::screen(vpc::Mode::Ega640);
  ASSERT_TRUE(ends_program([] { play_again_question(); }));
  EXPECT_EQ(row_text(1), "Grazie per aver giocato a BRUVIO !!!.....");
  // The first line is 14 bytes long, line end included. It must have outlived the title screen and
  // the farewell.
  EXPECT_EQ(file_bytes("score.max").substr(0, 14), "\"Lia\",\" 950\"\r\n");
}

}  // namespace
}  // namespace bruvio72::testing
