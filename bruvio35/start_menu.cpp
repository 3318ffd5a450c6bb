/*
 * Draws the key hints and runs a polling loop that repaints one line at a time: the old line
 * returns to plain colours, the choice moves, the new line is highlighted. The caller prints the
 * menu lines beforehand, as the loop paints only those it visits.
 */
#include "bruvio35/start_menu.h"

#include "platform/pc.h"
#include "shared/text_screen.h"

namespace bruvio35 {

using shared::print_line_at;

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

int16_t choose_menu_line(std::span<const std::string> lines, int16_t choice, void (*on_escape)(),
                         bool* arrow_pressed) {
  if (arrow_pressed != nullptr) *arrow_pressed = false;
  const auto last = static_cast<int16_t>(lines.size() - 1);
  // The choice must already lie within 0 and last, since it serves as the index before a key is
  // read.
  auto show = [&](int foreground, int background) {
    vpc::color(foreground, background);
    vpc::locate(2 * choice + 8, 34);
    vpc::print(lines[static_cast<std::size_t>(choice)]);
  };
  show(1, 15);
  for (;;) {
    std::string X_s = vpc::inkey();
    if (X_s == "\x1b" && on_escape != nullptr) on_escape();
    if (X_s.empty()) continue;
    if (X_s == "\r") break;
    // Only the last character decides, so a typed P counts as down. Empty text has to be skipped
    // earlier, or size() - 1 would wrap round.
    X_s = X_s.substr(X_s.size() - 1);
    if ((X_s == "P" || X_s == "H") && arrow_pressed != nullptr) *arrow_pressed = true;
    if (X_s == "P") {
      show(15, 0);
      if (choice < last) ++choice;
      show(1, 15);
    } else if (X_s == "H") {
      show(15, 0);
      if (choice > 0) --choice;
      show(1, 15);
    }
  }
  return choice;
}

}  // namespace bruvio35
