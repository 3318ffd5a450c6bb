// The credits page and the title screen with the board menu and the block-picture animation.
// The title screen and the saved-games menu take turns in one loop: Esc in the menu shows a
// fresh title screen, never a nested one. Also the anniversary line, the check for saved games
// and the intro tune.
#include <array>
#include <memory>

#include "bruvio72/front/rules.h"
#include "bruvio72/front/screens.h"
#include "bruvio72/procedures.h"
#include "platform/pc.h"
#include "shared/farewell.h"
#include "shared/picture_format.h"
#include "shared/random_whole.h"
#include "shared/small_files.h"
#include "shared/text_screen.h"

namespace bruvio72 {

namespace {

constexpr int kBlockRecord = 41;
constexpr std::array<const char*, 5> kBlockFiles = {"", "topo.mtx", "dto2.mtx", "b2.mtx", "bbo2.mtx"};

// Esc at any of the three key points.
[[noreturn]] void leave_to_dos(bool default_colours) { shared::leave_to_dos(FILEZERO, default_colours); }

void credits_page() {
  vpc::color(15);
  vpc::locate(5, 1);
  vpc::print("  Un labirinto di cibo, mostri e bagni");
  vpc::locate(6, 1);
  vpc::print("    programma, grafica e musica 7.2");
  CORNICE(3, 17, 316, 52, 2, 7, 15, 8);
  vpc::color(66);
  vpc::locate(4, 14);
  vpc::print("- BRUVIO 7.2 -");
  VISGRAF(102, 70, 14000, 1, "brpres33.grf");
  vpc::color(15);
  vpc::locate(23, 13);
  vpc::print("Premi un tasto...");
  if (vpc::wait_key() == "\x1b") leave_to_dos(true);
}

// Rows 3 to 16 of the four block pictures; a missing file is created empty and reads as zeros.
void read_block_pictures(BlockPictures& BRUVIO_s) {
  std::array<std::unique_ptr<vpc::RecordFile>, 5> files;
  for (int p = 1; p <= 4; ++p) files[p] = std::make_unique<vpc::RecordFile>(kBlockFiles[p], kBlockRecord);
  for (int n = 3; n <= 16; ++n)
    for (int p = 1; p <= 4; ++p) BRUVIO_s[n][p] = files[p]->get(n);
}

void read_board_choice() {
  shared::BoardChoice choice;
  if (vpc::file_exists(shared::kBoardChoiceFile)) choice = shared::read_board_choice();
  M.MAMA_i = vpc::cint(vpc::val(choice.unlocked_s));
  M.SCHEMI_i = vpc::cint(vpc::val(choice.selected_s));
  M.TIMAS_i = choice.TIMAS_i;
}

using shared::print_at;

// Steps 3 to 16: the title picture, the texts, the board menu and its frames.
void draw_title_screen(BlockPictures& BRUVIO_s, int16_t& DIRET_i) {
  vpc::screen(vpc::Mode::Ega640);
  vpc::cls();
  read_block_pictures(BRUVIO_s);
  VISGRAF(38, 3, 7300, 1, "brgra.grh");

  vpc::color(15);
  if (const auto line = anniversary_line(vpc::date())) print_at(8, 24, *line);

  vpc::color(15);
  static constexpr std::array<const char*, 6> kInstructions = {
      "Stai attento a non mangiare troppo!!", "E   stai  attento   al  mostro o  al",
      "vecchio. Per  poterli  uccidere devi", "bere il vino magico. E per finire...",
      "mangia  spesso e  mangia la frutta o", "la verdura per andare in bagno!!!   "};
  for (int i = 0; i < 6; ++i) print_at(10 + i, 43, kInstructions[static_cast<std::size_t>(i)]);

  vpc::color(15);
  print_at(19, 45, "Schema:");
  print_at(21, 45, "<  o  >=seleziona <  >=conferma");
  vpc::color(8);
  CONTROSALV(DIRET_i, 15);
  print_at(23, 45, "< >=Partite Salvate  <   >=Fine");

  vpc::color(7);
  read_board_choice();

  vpc::color(8);
  print_at(19, 54, "1  2  3  4  5  6  7  8");
  vpc::color(7);
  for (int16_t n = 1; n <= M.MAMA_i; ++n) print_board_number(n);

  TIPOMAS2(M.TIMAS_i);

  vpc::color(10);
  print_at(21, 46, "\x1b");
  print_at(21, 50, "\x1a");
  print_at(21, 64, std::string{'\x11', static_cast<char>(217)});
  print_at(23, 67, "Esc");

  DIRET_i = 0;
  vpc::color(8);
  CONTROSALV(DIRET_i, 10);
  print_at(23, 46, "P");

  M.FILESCHE_s[1] = "schema";
  for (int n = 2; n <= 8; ++n) M.FILESCHE_s[static_cast<std::size_t>(n)] = "schema" + std::to_string(n);

  vpc::color(14);
  print_board_number(M.SCHEMI_i);
}

// Step 17 and 18: the endless animation, left by Enter or by "P" while a saved game exists;
// SALVATA_i tells which.
void run_animation(const BlockPictures& BRUVIO_s, int16_t DIRET_i) {
  int16_t MM_i = 0, CCC_i = 0, RUZ_i = 0, L_i = 0, ABA_i = 0;
  for (;;) {
    CCC_i = MM_i;
    do { MM_i = shared::random_whole(1, 4); } while (MM_i == CCC_i);
    RUZ_i = shared::random_whole(1, 2);
    for (int r = 3; r <= 15; ++r) {
      for (int step = 1; step <= 40; ++step) {
        const int column = RUZ_i == 1 ? step : 41 - step;
        std::string X_s = vpc::inkey();
        if (X_s == "\x1b") leave_to_dos(false);
        if (X_s == "\r") {
          M.SALVATA_i = 0;
          return;
        }
        if ((X_s == "p" || X_s == "P") && DIRET_i == 1) {
          M.SALVATA_i = 1;
          return;
        }
        MENUSCHEMI(X_s, M.SCHEMI_i, M.MAMA_i);

        ++L_i;
        const std::string& row = BRUVIO_s[static_cast<std::size_t>(r)][static_cast<std::size_t>(MM_i)];
        const char code = static_cast<std::size_t>(L_i) <= row.size() ? row[static_cast<std::size_t>(L_i - 1)] : '\0';
        vpc::color(shared::block_colour(code));
        vpc::locate(r + 7, column);
        vpc::print("\xdb");
        if (M.BEP2_i == 1) RITARDI(10000);
      }
      L_i = 0;
    }
    if (M.RESE_i == 0 && ABA_i == 0) {
      ABA_i = 1;
      MUSICAINIZIO();
    }
    L_i = 0;
  }
}

}  // namespace

void PRESENTA(BlockPictures& BRUVIO_s, int16_t& GE_i) {
  for (;;) {
    vpc::randomize(vpc::timer());
    vpc::screen(vpc::Mode::Vga320);
    vpc::cls();
    if (M.RESE_i == 0) credits_page();

    int16_t DIRET_i = 0;
    draw_title_screen(BRUVIO_s, DIRET_i);
    run_animation(BRUVIO_s, DIRET_i);

    REGSCHEMI();
    GE_i = 2;
    if (M.SALVATA_i == 0) {
      ATTESA();
      return;
    }
    PARTITE();
    if (M.SALVATA_i == 1) return;
    // Esc in the saved-games menu: a fresh title screen, now with RESE_i 1.
  }
}

// The title screen's anniversary line: shown in every tenth year counted from 1993.
std::optional<std::string> anniversary_line(std::string_view date) {
  const std::string_view year = date.size() > 4 ? date.substr(date.size() - 4) : date;
  const int16_t ANNO_i = vpc::cint(vpc::val(year));
  const int16_t DIFFE_i = static_cast<int16_t>(ANNO_i - 1993);
  if (DIFFE_i % 10 != 0) return std::nullopt;
  std::string number = vpc::str(DIFFE_i);
  if (number.size() > 4) number = number.substr(number.size() - 4);
  return "***" + number + "° Anniversario (1993-"_cp + std::string(year) + ") ***";
}

// Small helpers of the title screen: is there a saved game, and the intro tune.
void CONTROSALV(int16_t& DIRET_i, int16_t COLOSTRI_i) {
  for (int n = 1; n <= 8; ++n) {
    if (vpc::file_exists("salva" + std::to_string(n) + ".dt")) {
      DIRET_i = 1;
      vpc::color(COLOSTRI_i);
    }
  }
}

void MUSICAINIZIO() {
  vpc::play("O4l50eap30eap30eap30eap30dgp10dg");
  vpc::play("p10eap10eap10g>c<g>c<g>c<g>c<");
  vpc::play("p10eap30eap30eap30eap30dgp10dgp10<a>d<a>d<a>d<a>d<a>d");
}

}  // namespace bruvio72
