// The two menus of the start, processor and sound card: their lines at rows 8, 10, ... from
// column 34, the box of key hints below them, and the choice moved with the arrows.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace bruvio35 {

// The lower box, rows 16 to 22, with the hints for the arrows and Enter.
void menu_key_box();
// Highlights line `choice` of `lines` and moves it with the arrows, within the lines, until
// Enter; the line chosen. Esc runs `on_escape` when one is given and is ignored otherwise.
// `arrow_pressed`, when given, tells whether any arrow key came before Enter.
int16_t choose_menu_line(std::span<const std::string> lines, int16_t choice, void (*on_escape)(),
                         bool* arrow_pressed = nullptr);

}  // namespace bruvio35
