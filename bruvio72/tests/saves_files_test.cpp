// Saved games: the files a save writes, byte for byte, the state a resume gives back, the order
// of the writes, and the errors of damaged or missing files.
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bruvio72/play/gioco.h"
#include "bruvio72/procedures.h"
#include "bruvio72/tests/play_state.h"
#include "bruvio72/tests/saves_fixture.h"
#include "platform/files/filesystem.h"
#include "platform/pc.h"

namespace bruvio72 {
namespace {

using namespace testing;

using vpc::testing::error_of;

// Every value of the saved record, distinct, as one game might hold them.
struct Values {
  // Declared in the order of the saved record, except that the two temperatures stand second and
  // third there. CONTOG is -1, which no count of cells could give, so getting it back shows that
  // the resume takes it from the record.
  int16_t PUNTI = 1234, IMM = 1, ALCO = 5, FAME = 600, MANG = 7, STIT = 1, HH = 2, IN = 50, CHH = 3, CIN = 60, CJJ = 61,
          CKK = 5, CJ = 152, CK = 64, AMMA = 1, MALE = 2, SCHEMI = 3, JJ = 120, KK = 8, J = 114, K = 80, OGGET = 12,
          COLESTE = 4, TELETR = 2, RITORNO = 1, CMOS = 20, RMOS = 100, VC = 2, INVISI = 1, ASTRIN = 3, MULTA = 1,
          CONTAMU = 7, AM = 11, MAM = 1950, OGINV = 1, DIARREA = 45, BOMBA = 3, SOU = 1, CONTOG = -1;
  // Both are exact in binary, so they survive the trip through decimal text and can be compared
  // for equality.
  float ZTEMP = 37.5f, ZTEST = 21.25f;
};

// The 41 values that hold(Values{}) leads to, on one line after the board's 33 rows. Row comes
// before column in the window origins (2,50 and 3,60) and in the creature's place (20,100).
constexpr const char* kRecord =
    "1234,37.5,21.25,1,5,600,7,1,2,50,3,60,61,5,152,64,1,2,3,120,8,114,80,12,4,2,1,20,100,2,1,"
    "3,1,7,11,1950,1,45,3,1,-1\r\n";

// hold() puts a set of values into the module and the game, save() writes them through the s key,
// and expect_held() compares what load_saved_game brought back. The slot digit picks the files, so
// a test that starts a fresh game must set it again before loading.
class SavedGames : public testing::SavesTest {
 protected:
  // A test that stops early would otherwise leave its failing write function in place for the
  // tests after it.
  void TearDown() override {
    vpc::set_write_function_for_testing({});
    SavesTest::TearDown();
  }

  void hold(const Values& v) {
    Gioco& g = game();
    // clang-format off
    g.PUNTI_i = v.PUNTI; set_body_temperature(v.ZTEMP); set_outside_temperature(v.ZTEST); g.IMM_i = v.IMM;
    g.ALCO_i = v.ALCO; g.FAME_i = v.FAME; g.MANG_i = v.MANG; g.STIT_i = v.STIT;
    // The argument orders differ: the window origin takes the column first, the trip start the row
    // first.
    set_window_origin(v.IN, v.HH); set_trip_start({v.CHH, v.CIN, v.CJJ, v.CKK, v.CJ, v.CK});
    g.AMMA_i = v.AMMA; g.MALE_i = v.MALE; set_board_number(v.SCHEMI);
    set_hero_cell(v.JJ, v.KK); place_hero(v.J, v.K); g.OGGET_i = v.OGGET;
    g.COLESTE_i = v.COLESTE; g.TELETR_i = v.TELETR; g.RITORNO_i = v.RITORNO; g.CMOS_i = v.CMOS;
    g.RMOS_i = v.RMOS; g.VC_i = v.VC; g.INVISI_i = v.INVISI; g.ASTRIN_i = v.ASTRIN;
    set_one_way_rule(v.MULTA); set_lifted_redraws(v.CONTAMU); g.AM_i = v.AM; g.MAM_i = v.MAM;
    set_items_hidden(v.OGINV); set_diarrhoea(v.DIARREA); g.BOMBA_i = v.BOMBA; set_sound_off(v.SOU == 1);
    // clang-format on
    set_items_on_board(v.CONTOG);
    // str() puts a blank before a positive number, as BASIC does, so 3 gives " 3" and the slot
    // becomes "3".
    set_slot(vpc::str(v.SCHEMI).substr(1));
  }

  void expect_held(const Values& v) {
    Gioco& g = game();
    const HeroPlace trip = trip_start();
    // clang-format off
    const int16_t got[] = {g.PUNTI_i, g.IMM_i, g.ALCO_i, g.FAME_i, g.MANG_i, g.STIT_i, hero().HH,
                           hero().IN, trip.HH_i, trip.IN_i, trip.JJ_i, trip.KK_i, trip.J_i,
                           trip.K_i, g.AMMA_i, g.MALE_i, board_number(), hero().JJ, hero().KK,
                           hero().J, hero().K, g.OGGET_i, g.COLESTE_i, g.TELETR_i, g.RITORNO_i,
                           g.CMOS_i, g.RMOS_i, g.VC_i, g.INVISI_i, g.ASTRIN_i, one_way_rule(),
                           lifted_redraws(), g.AM_i, g.MAM_i, items_hidden(), diarrhoea(),
                           g.BOMBA_i, static_cast<int16_t>(sound_is_off()), items_on_board()};
    // Must list the same values in the same order as got, since they are paired by index. The
    // index in a failure message is not the place in the record: the temperatures are checked
    // apart, so integer 1 is IMM, the record's fourth value.
    const int16_t want[] = {v.PUNTI, v.IMM, v.ALCO, v.FAME, v.MANG, v.STIT, v.HH, v.IN, v.CHH,
                            v.CIN, v.CJJ, v.CKK, v.CJ, v.CK, v.AMMA, v.MALE, v.SCHEMI, v.JJ,
                            v.KK, v.J, v.K, v.OGGET, v.COLESTE, v.TELETR, v.RITORNO, v.CMOS,
                            v.RMOS, v.VC, v.INVISI, v.ASTRIN, v.MULTA, v.CONTAMU, v.AM, v.MAM,
                            v.OGINV, v.DIARREA, v.BOMBA, v.SOU, v.CONTOG};
    // clang-format on
    for (std::size_t n = 0; n < std::size(want); ++n) EXPECT_EQ(got[n], want[n]) << "integer " << n;
    EXPECT_EQ(body_temperature(), v.ZTEMP);
    EXPECT_EQ(outside_temperature(), v.ZTEST);
  }

  // A board with the codes that need care: comma and apostrophe, blast fire, dead creatures,
  // two exits, and a last row two cells short.
  static void lay_board() {
    // Goes into columns 1 to 11 of row 1, so the 8 and the 9 stand in columns 4 and 5.
    const char* codes[] = {",", "'", "H", "8", "9", "M", "V", "U", "5", "<", "T"};
    int column = 1;
    for (const char* code : codes) put_cell(column++, 1, code);
    put_cell(196, 10, "U");
    put_cell(40, 20, "U");
    // Empty strings add nothing to the written row, which makes it 194 characters long instead of
    // 196.
    put_cell(195, 33, "");
    put_cell(196, 33, "");
  }

  // The board part of the file as lay_board() leaves it. With creatures_stand the 8 and 9 of row 1
  // read M and V, as they do after a resume. Row indices start at 1 and character indices at 0, so
  // column 196 is [195].
  static std::string expected_rows(bool creatures_stand) {
    std::array<std::string, 34> rows;
    for (int y = 1; y <= 33; ++y) rows[y] = std::string(y == 33 ? 194 : 196, ' ');
    rows[1].replace(0, 11, creatures_stand ? ",'HMVMVU5<T" : ",'H89MVU5<T");
    rows[10][195] = 'U';
    rows[20][39] = 'U';
    std::string file;
    for (int y = 1; y <= 33; ++y) file += "\"" + rows[y] + "\"\r\n";
    return file;
  }

  // Colours on the overview block and on the hero's strip, to find in the pictures.
  static void paint_screen() {
    // The colour runs from 1 to 15 and is never the background's 0, and the row stays within 21 to
    // 62. The pixel after the loop marks the block's last corner, and the line crosses the hero's
    // strip from corner to corner.
    for (int x = 302; x <= 639; x += 7) vpc::pset(x, 21 + x % 42, x % 15 + 1);
    vpc::pset(639, 62, 9);
    vpc::line(15, hero().K, 300, hero().K + 15, 12);
  }

  void save() {
    game().X_s = "s";
    step_commands(game());
  }

  // A written memory-image file: its length field and the block's width and height.
  static void expect_picture(const std::string& bytes, std::size_t length, int width, int height) {
    // Seven header bytes come before the data. The size is asserted first because the checks below
    // index into the string.
    ASSERT_EQ(bytes.size(), 7 + length);
    EXPECT_EQ(static_cast<uint8_t>(bytes[0]), 0xFD);
    // Low byte first; the casts keep bytes above 127 from turning negative.
    EXPECT_EQ(static_cast<uint8_t>(bytes[5]) | static_cast<uint8_t>(bytes[6]) << 8, static_cast<int>(length));
    EXPECT_EQ(static_cast<uint8_t>(bytes[7]) | static_cast<uint8_t>(bytes[8]) << 8, width);
    EXPECT_EQ(static_cast<uint8_t>(bytes[9]) | static_cast<uint8_t>(bytes[10]) << 8, height);
  }
};

TEST_F(SavedGames, TheSaveWritesTheThreeFilesByteForByte) {
  hold(Values{});
  lay_board();
  paint_screen();
  save();
  EXPECT_EQ(row_text(24).substr(10, 18), " Partita salvata!!");
  EXPECT_TRUE(game().X_s.empty()) << "the s has no further effect";
  // The save writes dead creatures as they are, 8 and 9; it is the resume that raises them.
  EXPECT_EQ(file_bytes("salva3.dt"), expected_rows(false) + kRecord);

  const std::string overview = file_bytes("salva3.grh");
  // A row of 338 pixels takes 43 bytes in each of 4 planes, so 42 rows make 7224 bytes, plus 4 for
  // width and height.
  expect_picture(overview, 7228, 338, 42);
  const std::string thumbnail = file_bytes("parti3.grh");
  expect_picture(thumbnail, 6000, 286, 16);
  // The strip itself needs 4 + 16 * 36 * 4 = 2308 bytes; the rest of the 6000 must be zeros.
  EXPECT_EQ(thumbnail.substr(7 + 2308), std::string(3692, '\0'));

  // Pasted back, the pictures show what the screen showed.
  std::vector<int> before, strip;
  for (int y = 21; y <= 62; ++y)
    for (int x = 302; x <= 639; ++x) before.push_back(vpc::point(x, y));
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 286; ++x) strip.push_back(vpc::point(15 + x, hero().K + y));
  // Blanks the screen, so that the pixels compared below can come only from the files.
  vpc::cls();
  VISGRAF(302, 21, 6500, 1, "salva3.grh");
  // Pasted at another place than it was taken from, hence the 92 and 100 in the loop that reads it
  // back.
  VISGRAF(92, 100, 6000, 1, "parti3.grh");
  std::vector<int> after, pasted;
  for (int y = 21; y <= 62; ++y)
    for (int x = 302; x <= 639; ++x) after.push_back(vpc::point(x, y));
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 286; ++x) pasted.push_back(vpc::point(92 + x, 100 + y));
  EXPECT_EQ(after, before);
  EXPECT_EQ(pasted, strip);
}

TEST_F(SavedGames, AResumedGameHoldsWhatWasSavedAndSavesTheSameAgain) {
  hold(Values{});
  lay_board();
  save();
  const std::string first = file_bytes("salva3.dt");

  fresh_game();
  set_slot("3");
  // A wrong value on purpose: the 20 expected below has to come from the load.
  set_exit_row(0);
  load_saved_game(game());
  expect_held(Values{});
  // The column is expected to be 196 although the U in row 20 stands in column 40; the row is the
  // one that follows that last U.
  EXPECT_EQ(exit_column(), 196);
  EXPECT_EQ(exit_row(), 20) << "the last exit in reading order";
  EXPECT_EQ(cell_at(4, 1), "M") << "a dead monster stands again";
  EXPECT_EQ(cell_at(5, 1), "V") << "a dead old man stands again";
  EXPECT_EQ(cell_at(1, 1), ",");
  EXPECT_EQ(cell_at(3, 1), "H") << "blast fire is kept";
  EXPECT_EQ(cell_at(195, 33), "") << "a short row leaves its last cells empty";
  // The line as read still holds 8 and 9, while the cells made from it hold M and V. The substr
  // skips the opening quote.
  EXPECT_EQ(board_line(1), expected_rows(false).substr(1, 196));

  save();
  // The record is unchanged by the round trip; the two files differ only in the creatures that
  // stand again.
  EXPECT_EQ(file_bytes("salva3.dt"), expected_rows(true) + kRecord);
  EXPECT_NE(file_bytes("salva3.dt"), first);
}

TEST_F(SavedGames, SavingTwiceOnABoardKeepsTheSecondGame) {
  // Both keep board 3 and so share a slot; points and bombs tell the two games apart.
  Values one, two;
  two.PUNTI = 99;
  two.BOMBA = 0;
  hold(one);
  save();
  hold(two);
  save();
  fresh_game();
  set_slot("3");
  load_saved_game(game());
  expect_held(two);
  EXPECT_FALSE(std::filesystem::exists("salva1.dt")) << "one slot per board";
}

// A save that fails on the way (a full disk at any of its three files or at the commit's marker)
// leaves the slot as it was, all three files of the older game or none, and no temporary file.
TEST_F(SavedGames, ASaveThatFailsLeavesTheOldSlotWhole) {
  const std::vector<std::string> slot = {"salva3.dt", "salva3.grh", "parti3.grh"};
  // The number of the write call that fails: 1 to 3 for the files, 4 for the marker.
  for (const int failing : {1, 2, 3, 4}) {
    for (const bool older_save : {false, true}) {
      fresh_game();
      // The round before may have left a save, which would spoil the case without an older game.
      for (const std::string& name : slot) std::filesystem::remove(name);
      Values old;
      old.PUNTI = 7;
      if (older_save) {
        hold(old);
        // Saved before the failing function is installed, so its writes are not counted.
        save();
      }
      std::vector<std::string> old_files;
      // A missing file reads as "", so the bytes alone cannot tell missing from empty; existence
      // is checked separately below.
      for (const std::string& name : slot) old_files.push_back(file_bytes(name));
      hold(Values{});
      // Shared, so that copies of the function count together and the lambda need not be mutable.
      auto writes = std::make_shared<int>(0);
      vpc::set_write_function_for_testing([=](int fd, const uint8_t* data, std::size_t size) -> std::ptrdiff_t {
        // Just this one call fails; later ones reach the real write again.
        if (++*writes == failing) {
          errno = ENOSPC;
          return -1;
        }
        return ::write(fd, data, size);
      });
      game().X_s = "s";
      EXPECT_EQ(error_of([this] { step_commands(game()); }), "Disk full") << failing;
      // Must come before the next round, whose older save needs working writes.
      vpc::set_write_function_for_testing({});
      for (std::size_t i = 0; i < slot.size(); ++i) {
        EXPECT_EQ(std::filesystem::exists(slot[i]), older_save) << slot[i] << " " << failing;
        EXPECT_EQ(file_bytes(slot[i]), old_files[i]) << slot[i] << " " << failing;
      }
      for (const auto& entry : std::filesystem::directory_iterator("."))
        EXPECT_EQ(entry.path().filename().string().find(".vpc-"), std::string::npos) << entry.path();
    }
  }
}

TEST_F(SavedGames, DamagedOrMissingFilesEndTheResume) {
  const std::string row = "\"" + std::string(196, ' ') + "\"\r\n";
  std::string rows;
  for (int y = 1; y <= 33; ++y) rows += row;
  // Thirty of the record's 41 values, so reading stops short within the record.
  std::string thirty = "1";
  for (int n = 2; n <= 30; ++n) thirty += "," + std::to_string(n);
  const struct {
    const char* name;
    // Only null or not matters here; what is written to the file is bytes.
    const char* contents;  // nullptr: no saved-game file
    std::string bytes;
    const char* error;
  } cases[] = {
      {"missing", nullptr, "", "File not found"},
      {"twenty rows", "", rows.substr(0, 20 * row.size()), "Input past end of file"},
      {"short record", "", rows + thirty + "\r\n", "Input past end of file"},
      {"empty", "", "", "Input past end of file"},
  };
  for (const auto& c : cases) {
    fresh_game();
    std::filesystem::remove("salva4.dt");
    // Present in every case, so the cases differ only in salva4.dt.
    put_file("parti4.grh", testing::solid_picture(286, 16, 2));
    if (c.contents != nullptr) put_file("salva4.dt", c.bytes);
    set_slot("4");
    EXPECT_EQ(error_of([this] { load_saved_game(game()); }), c.error) << c.name;
  }
}

TEST_F(SavedGames, ARecordValueThatDoesNotParseReadsAsZero) {
  std::string rows;
  for (int y = 1; y <= 33; ++y) rows += "\"" + std::string(196, '1') + "\"\r\n";
  // From the fourth value on, each number equals its place in the record, so a value read back
  // names the field it came from: 19 for the board number, 41 for the item count. Bad text in
  // places 1 and 3 must not shift the others.
  std::string record = "x,36.6,abc";
  for (int n = 4; n <= 41; ++n) record += "," + std::to_string(n);
  put_file("salva2.dt", rows + record + "\r\n");
  set_slot("2");
  load_saved_game(game());
  EXPECT_EQ(game().PUNTI_i, 0);
  EXPECT_EQ(body_temperature(), 36.6f);
  EXPECT_EQ(outside_temperature(), 0.0f);
  EXPECT_EQ(items_on_board(), 41);
  // The slot 2 chose the file, but the board number is taken from the record as it stands.
  EXPECT_EQ(board_number(), 19);
  EXPECT_EQ(cell_at(196, 33), "1");
}

}  // namespace
}  // namespace bruvio72
