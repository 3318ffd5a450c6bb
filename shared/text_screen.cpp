/*
 * Draws text, frames and key legends by placing the cursor and printing CP437 characters. The
 * frames and the legend go through `print_at`, so each piece lands at its own place wherever the
 * cursor stood. Only `print_legend` sets a colour; the rest print in the current one.
 */
#include "shared/text_screen.h"

#include <algorithm>
#include <string>

#include "platform/pc.h"

namespace shared {

void print_at(int row, int column, std::string_view text) {
  vpc::locate(row, column);
  vpc::print(text);
}

void print_line_at(int row, int column, std::string_view text) {
  vpc::locate(row, column);
  vpc::print_line(text);
}

void scroll_up(int lines) {
  for (int i = 1; i <= lines; ++i) {
    vpc::locate(24, 1);
    vpc::print_line(" ");
  }
}

void double_line_box(int top, int left, int bottom, int right) {
  // Corners at columns 10 and 20 leave 9 bars between them. The floor of 0 keeps a negative width
  // from becoming a huge unsigned length.
  const std::string across(static_cast<std::size_t>(std::max(right - left - 1, 0)), '\xCD');  // ═
  print_at(top, left, "\xC9" + across + "\xBB");                                              // ╔ ╗
  for (int row = top + 1; row <= bottom - 1; ++row) {
    print_at(row, left, "\xBA");  // ║
    print_at(row, right, "\xBA");
  }
  print_at(bottom, left, "\xC8" + across + "\xBC");  // ╚ ╝
}

void half_block_frame(int top, int left, int width) {
  // A width below 2 still draws both end columns.
  const auto inner = static_cast<std::size_t>(std::max(width - 2, 0));
  print_at(top, left, std::string(inner + 2, '\xDC'));                 // ▄
  print_at(top + 1, left, "\xDB" + std::string(inner, ' ') + "\xDB");  // █ █
  print_at(top + 2, left, std::string(inner + 2, '\xDF'));             // ▀
}

void print_legend(std::span<const LegendItem> items) {
  // No item colour is expected to be -1, so the first item sets its colour.
  int colour = -1;
  for (const LegendItem& item : items) {
    if (item.colour != colour) vpc::color(item.colour);
    colour = item.colour;
    print_at(item.row, item.column, item.text);
  }
}

}  // namespace shared
