// Text at a place of the screen, and the double-line box drawn around the menus.
#pragma once

#include <string_view>

namespace shared {

// Places the cursor at (row, column) and prints `text` there, without a line end.
void print_at(int row, int column, std::string_view text);
// The same with a line end after the text.
void print_line_at(int row, int column, std::string_view text);
// Scrolls the screen up by `lines` lines, a blank printed on its last row each time.
void scroll_up(int lines);
// A double-line box with its corners at (top, left) and (bottom, right), inside left as it was.
void double_line_box(int top, int left, int bottom, int right);

}  // namespace shared
