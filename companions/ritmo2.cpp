/*
 * Shows a two-line menu and stores the line chosen. RITMO2 draws the screen, takes over a stored
 * choice if the file exists, then polls the keyboard and hands the arrow keys to PROGRE. PROC_i in
 * the module links drawing, moving and storing. Only Enter leads to write_processor_choice; Esc
 * ends the program before it.
 */
#include "companions/ritmo2.h"

#include "platform/pc.h"
#include "shared/small_files.h"
#include "shared/text_screen.h"

namespace ritmo2 {
namespace {

constexpr int kMenuColumn = 34;
constexpr int kEsc = 27;
constexpr int kEnter = 13;

// Choice 0 is on row 8 and choice 1 on row 10, the rows RITMO2 prints them on.
int menu_row(int16_t PROC_i) { return PROC_i * 2 + 8; }

// A menu line; a stored choice other than 0 or 1 has no line, so nothing is printed for it.
void print_menu_line(int16_t PROC_i, const std::array<std::string, 2>& PRO_s) {
  if (PROC_i < 0 || PROC_i > 1) return;
  vpc::locate(menu_row(PROC_i), kMenuColumn);
  vpc::print(PRO_s[static_cast<std::size_t>(PROC_i)]);
}

using shared::print_at;

}  // namespace

void MASCHERA(int16_t& AA1_i, int16_t& BB1_i, int16_t& AA2_i, int16_t& BB2_i) {
  shared::double_line_box(AA1_i, BB1_i, AA2_i, BB2_i);
}

// The old line must be repainted in plain colours before PROC_i changes, or two lines would stay
// highlighted. The highlight stops at either end and does not wrap.
void PROGRE(int16_t& PROC_i, int16_t& INCRE_i, const std::array<std::string, 2>& PRO_s) {
  vpc::color(15, 0);
  print_menu_line(PROC_i, PRO_s);
  PROC_i = static_cast<int16_t>(PROC_i + INCRE_i);
  if (PROC_i > 1) PROC_i = 1;
  if (PROC_i < 0) PROC_i = 0;
  vpc::color(1, 10);
  print_menu_line(PROC_i, PRO_s);
}

void RITMO2(Module& m) {
  vpc::cls();
  vpc::color(14);
  print_at(4, 35, "- Processore -");
  print_at(18, 34, "<  o  >=seleziona");
  print_at(20, 36, "<  >=conferma");
  vpc::color(10);
  print_at(18, 35, "\x18");  // arrow up
  print_at(18, 39, "\x19");  // arrow down
  print_at(20, 37, "\x11");  // the Enter sign: a left-pointing triangle
  print_at(20, 38, "\xD9");  // and a corner
  // Must come before the highlight is drawn; without the file the module's own value stands.
  if (vpc::file_exists(shared::kProcessorFile)) m.PROC_i = shared::read_processor_choice();
  vpc::color(15);
  print_at(8, kMenuColumn, m.PRO_s[0]);
  print_at(10, kMenuColumn, m.PRO_s[1]);
  int16_t top = 7, left = 32, bottom = 11, right = 52;
  MASCHERA(top, left, bottom, right);
  top = 17;
  bottom = 21;
  MASCHERA(top, left, bottom, right);
  vpc::color(1, 10);
  print_menu_line(m.PROC_i, m.PRO_s);

  for (;;) {
    const std::string key = vpc::inkey();
    if (key == std::string(1, kEsc)) {
      shared::FILEZERO();
      vpc::color(7, 0);
      vpc::cls();
      vpc::end_program();
    }
    if (!key.empty()) {
      int16_t step = 0;
      // An arrow key ends in its scan letter, P for down and H for up, so the capital letters move
      // the highlight too.
      if (key.back() == 'P') step = 1;
      if (key.back() == 'H') step = -1;
      if (step != 0) PROGRE(m.PROC_i, step, m.PRO_s);
    }
    if (key == std::string(1, kEnter)) break;
  }
  shared::write_processor_choice(m.PROC_i);
  vpc::color(1, 0);  // background 0; the foreground is still the highlight's
}

}  // namespace ritmo2
