// The processor menu at every start: slow machine (or an emulator) or fast, chosen with the
// arrows and Enter, kept in "proce.tip" as a quoted text.
#include <array>
#include <string>

#include "bruvio35/procedures.h"
#include "bruvio35/start_menu.h"
#include "platform/pc.h"
#include "shared/small_files.h"
#include "shared/text_screen.h"

namespace bruvio35 {

using shared::print_line_at;

namespace {

// Esc in the menu: the replay file reset, the screen cleared in grey, the end.
[[noreturn]] void leave_to_dos() {
  FILEZERO();
  vpc::color(7, 0);
  vpc::cls();
  vpc::end_program();
}

}  // namespace

void PROCESS(int16_t& BEP_i) {
  vpc::cls();
  const std::array<std::string, 2> PRO_s = {"Lento o Dosbox ..", "Veloce .........."};
  vpc::color(14);
  print_line_at(4, 35, "- Processore -");
  vpc::color(15);
  shared::double_line_box(6, 32, 12, 52);
  print_line_at(8, 34, PRO_s[0]);
  print_line_at(10, 34, PRO_s[1]);
  menu_key_box();

  std::string PROCE_s;
  if (vpc::file_exists(shared::kProcessorFile)) PROCE_s = shared::read_processor_text();
  int16_t PROC_i = shared::text_value(PROCE_s);
  // The menu has two lines: another stored number highlights the nearer one, and is kept as it
  // was read unless an arrow key chooses a line.
  const auto line = static_cast<int16_t>(PROC_i < 0 ? 0 : PROC_i > 1 ? 1 : PROC_i);
  bool arrow_pressed = false;
  const int16_t chosen = choose_menu_line(PRO_s, line, leave_to_dos, &arrow_pressed);
  if (arrow_pressed) PROC_i = chosen;

  PROCE_s = vpc::str(PROC_i);
  shared::write_processor_text(PROCE_s);
  M.BEP2_i = PROC_i;
  if (PROC_i == 0) BEP_i = -30;
  if (PROC_i == 1) BEP_i = 180;
  vpc::color(1, 0);  // the background back to 0; the highlight's foreground stays
}

}  // namespace bruvio35
