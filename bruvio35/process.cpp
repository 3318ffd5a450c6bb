// The processor menu at every start: slow machine (or an emulator) or fast, chosen with the
// arrows and Enter, kept in "proce.tip" as a quoted text; and the menu lines and key box that
// the sound-card menu shares with it.
#include <array>
#include <string>

#include "bruvio35/procedures.h"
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

void menu_key_box() {
  shared::double_line_box(16, 32, 22, 52);
  vpc::color(14);
  print_line_at(18, 34, "<  o  >=seleziona");
  print_line_at(20, 36, "<  >=conferma");
  vpc::color(10);
  print_line_at(18, 35, "\x18");
  print_line_at(18, 39, "\x19");
  print_line_at(20, 37, "\x11\xd9");
}

int16_t choose_menu_line(std::span<const std::string> lines, int16_t choice, void (*on_escape)()) {
  const auto last = static_cast<int16_t>(lines.size() - 1);
  // Another number than a line's stands on the nearer line; the keys move the number itself.
  auto show = [&](int foreground, int background) {
    const int16_t line = choice < 0 ? int16_t{0} : choice > last ? last : choice;
    vpc::color(foreground, background);
    vpc::locate(2 * line + 8, 34);
    vpc::print(lines[static_cast<std::size_t>(line)]);
  };
  show(1, 15);
  for (;;) {
    std::string X_s = vpc::inkey();
    if (X_s == "\x1b" && on_escape != nullptr) on_escape();
    if (X_s.empty()) continue;
    if (X_s == "\r") break;
    X_s = X_s.substr(X_s.size() - 1);
    if (X_s == "P") {
      show(15, 0);
      choice = static_cast<int16_t>(choice + 1);
      if (choice > last) choice = last;
      show(1, 15);
    } else if (X_s == "H") {
      show(15, 0);
      choice = static_cast<int16_t>(choice - 1);
      if (choice < 0) choice = 0;
      show(1, 15);
    }
  }
  return choice;
}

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
  PROC_i = choose_menu_line(PRO_s, PROC_i, leave_to_dos);

  PROCE_s = vpc::str(PROC_i);
  shared::write_processor_text(PROCE_s);
  M.BEP2_i = PROC_i;
  if (PROC_i == 0) BEP_i = -30;
  if (PROC_i == 1) BEP_i = 180;
  vpc::color(1, 0);  // the background back to 0; the highlight's foreground stays
}

}  // namespace bruvio35
