// The edit field and the masked entry of the screen library.
#include "companions/libvarn.h"
#include "companions/tests/companions_fixture.h"
#include "platform/clock/clock.h"

namespace companions::testing {
namespace {

// Calls the edit field through a struct of arguments, since the routine takes references and
// changes several of them.
class Entry : public Companions {
 protected:
  struct Field {
    int16_t RIGA = 5, COLON = 10, LUNG = 5, ASCII = 0;
    std::string CAMPO;
    // USCITA starts at a value the routine does not return, so a result left unset would show.
    int16_t COLORCAR = 14, COLORSTR = 7, TIPO = 0, USCITA = -7;
    std::string TASTI;
    int16_t FLASHCOUNT = 5000;
  };
  static float escinput(Field& f) {
    return libvarn::ESCINPUT_f(f.RIGA, f.COLON, f.LUNG, f.ASCII, f.CAMPO, f.COLORCAR, f.COLORSTR, f.TIPO, f.USCITA,
                               f.TASTI, f.FLASHCOUNT);
  }
  // Keys a case leaves unread would otherwise be typed into the next one.
  static void clear_keys() {
    while (!vpc::Machine::current().keyboard().read().empty()) {}
  }
};

TEST_F(Entry, FieldTakesItsClassAndEndsByItsKeys) {
  struct Case {
    int16_t ASCII;
    const char* TASTI;
    std::vector<std::string> keys;
    const char* CAMPO;
    int16_t USCITA;
  };
  // Exit codes follow from the blank put before TASTI: "xy" becomes " xy", so x gives 2 and y
  // gives 3. In the last row the right arrow ends in "M", which is not in "HP", and its leading
  // character 0 keeps it out of the class, so only "k" is entered.
  const Case cases[] = {
      {2, "", {"a", "1", "\x8A", "/", ":", "2", kEnter}, "12", 0},        // digits only
      {1, "", {"\x8A", "_", "5", "A", "@", kEnter}, "\x8A_A", 0},         // letters, 91-96, accented
      {0, "", {" ", "a", "{", "\x1F", "\x85", kEnter}, " a\x1F\x85", 0},  // from 31 to 122
      {5, "", {"a", "1", "\x85", kEsc}, "", 1},                           // no class: nothing
      {-1, "", {"a", "\x95", kEnter}, "\x95", 0},                         // accented vowels only
      {0, "", {kEnter, "b", kEnter}, "b", 0},                             // Enter with nothing typed
      {0, "", {"a", "b", kBackspace, "c", kEnter}, "ac", 0},
      {0, "", {kBackspace, "a", "b", "c", "d", "e", "f", "g", kEnter}, "abcde", 0},  // field full
      {0, "xy", {"a", "x"}, "a", 2},
      {0, "xy", {"y"}, "", 3},
      {0, "xy", {" ", "x"}, " ", 2},  // the blank is typed
      {0, "HP", {kDown}, "", 3},      // an arrow matches its letter
      {0, "HP", {kRight, "k", kEsc}, "k", 1},
  };
  for (const Case& c : cases) {
    // A new field for each case, because CAMPO and TASTI keep what the previous call added.
    Field f;
    f.ASCII = c.ASCII;
    f.TASTI = c.TASTI;
    for (const std::string& key : c.keys) ASSERT_TRUE(vpc::Machine::current().keyboard().type(key));
    EXPECT_EQ(escinput(f), 0.0f);
    EXPECT_EQ(f.CAMPO, c.CAMPO) << "class " << c.ASCII << ", keys " << c.keys.size();
    EXPECT_EQ(f.USCITA, c.USCITA) << "class " << c.ASCII << ", keys " << c.keys.size();
    EXPECT_EQ(f.TASTI, std::string(" ") + c.TASTI);
    clear_keys();
  }
}

TEST_F(Entry, FieldChangesItsArguments) {
  Field f;
  f.CAMPO = "zz";
  f.FLASHCOUNT = 500;
  f.TASTI = "q";
  type({"a", kEnter});
  escinput(f);
  EXPECT_EQ(f.CAMPO, "zza") << "typed characters are appended";
  EXPECT_EQ(f.FLASHCOUNT, 5000);
  EXPECT_EQ(f.TASTI, " q");
  // The second call starts from " q" and makes it "  q", so the same key now stands at position 3.
  type({"q"});
  escinput(f);
  EXPECT_EQ(f.TASTI, "  q");
  EXPECT_EQ(f.USCITA, 3) << "the exit key is now one position further on";
  clear_keys();
  // 1000 and 25000 are the ends of the accepted range and are kept; 25001 is the first value above
  // it and is replaced.
  for (int16_t flash : {int16_t{1000}, int16_t{25000}, int16_t{25001}}) {
    f.FLASHCOUNT = flash;
    type({kEsc});
    escinput(f);
    EXPECT_EQ(f.FLASHCOUNT, flash == 25001 ? 5000 : flash);
  }
}

TEST_F(Entry, FieldOnTheScreen) {
  Field f;
  type({"a", "b", kEnter});
  escinput(f);
  EXPECT_EQ(cells(5, 10, 6), "ab... ");
  // Column 10 holds a typed character in COLORCAR, column 12 a dot of the empty field in COLORSTR.
  EXPECT_EQ(screen().foreground_at(5, 10), 14);
  EXPECT_EQ(screen().foreground_at(5, 12), 7);
  EXPECT_TRUE(screen().cursor_visible());
  EXPECT_EQ(screen().row(), 5);
  // The field starts at column 10 and two characters were typed, so the cursor rests on 12.
  EXPECT_EQ(screen().column(), 12);

  // The blinking underscore is replaced by a dot at the end; a full field hides the cursor.
  Field blinking;
  blinking.RIGA = 7;
  blinking.TIPO = 1;
  type({"x", kEnter});
  escinput(blinking);
  EXPECT_EQ(cells(7, 10, 6), "x.... ");
  Field full;
  full.RIGA = 9;
  // Two characters fill the field, so the cursor is hidden at the second one and Enter is still
  // accepted.
  full.LUNG = 2;
  type({"x", "y", kEnter});
  escinput(full);
  EXPECT_EQ(cells(9, 10, 3), "xy ");
  EXPECT_FALSE(screen().cursor_visible());
}

class Password : public Entry {
 protected:
  // Members rather than literals, because the routine takes its arguments by reference. PASS is a
  // copy, so a literal can be given.
  int16_t RIGA = 3, COLON = 20, RIGER = 6, COLONER = 15, COLORE = 11;
  float password(std::string PASS) { return libvarn::PASSWORD_f(RIGA, COLON, PASS, RIGER, COLONER, COLORE); }
  static int64_t now() { return vpc::Machine::current().clock().now_ns(); }
};

TEST_F(Password, AcceptsTheTextInAnyCase) {
  // Backspace removes the "G" and "g" replaces it, leaving seven characters for the seven stars
  // checked below.
  type({"S", "e", "G", kBackspace, "g", "R", "e", "t", "O", kEnter});
  EXPECT_EQ(password("segreto"), 0.0f);
  EXPECT_EQ(cells(3, 20, 8), "******* ");
  EXPECT_EQ(screen().foreground_at(3, 20), 11);
}

TEST_F(Password, WrongTextWaitsAndStartsAgain) {
  // The first entry, "no", fails; "ok" is already queued and answers the second round.
  type({"n", "o", kEnter, "o", "k", kEnter});
  // Read before the call, so that the difference includes the pause after the wrong text.
  const int64_t before = now();
  EXPECT_EQ(password("OK"), 0.0f);
  EXPECT_GE(now() - before, 2'000'000'000) << "the message stands for 2 seconds";
  EXPECT_EQ(cells(6, 15, 18), std::string(18, ' ')) << "and is blanked again";
  EXPECT_EQ(cells(3, 20, 3), "** ");
}

TEST_F(Password, ExtendedKeyTypesItsScanCharacter) {
  type({kUp, kEnter});  // character 0 is ignored, "H" is typed
  EXPECT_EQ(password("h"), 0.0f);
}

TEST_F(Password, EscEndsTheProgram) {
  struct Case {
    const char* PASS;
    std::vector<std::string> keys;
  };
  // With the empty text "a" finds no room and both Enters are ignored, so the loop is still
  // running when Esc arrives.
  const Case cases[] = {{"abc", {"a", kEsc}}, {"", {"a", kEnter, kEnter, kEsc}}};  // empty: only Esc leaves
  for (const Case& c : cases) {
    vpc::locate(1, 1);
    // Text for the routine to clear: the blanks expected below prove that the screen was wiped
    // before the program ended.
    vpc::print("something");
    for (const std::string& key : c.keys) ASSERT_TRUE(vpc::Machine::current().keyboard().type(key));
    EXPECT_TRUE(ends_program([&] { password(c.PASS); })) << c.PASS;
    EXPECT_EQ(cells(1, 1, 9), std::string(9, ' '));
    // Colour 7 is set on the way out, in place of the entry's colour 11.
    EXPECT_EQ(screen().foreground(), 7);
  }
}

}  // namespace
}  // namespace companions::testing
