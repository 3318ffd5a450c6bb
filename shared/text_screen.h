// Text at a place of the screen, the double-line box drawn around the menus and the frame of
// the gauges.
#pragma once

#include <span>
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
// The frame of a gauge, three rows `width` columns wide from (top, left): lower half blocks, a
// full block at each end with blanks between, upper half blocks.
void half_block_frame(int top, int left, int width);

// One text of a key legend, at its place and in its colour (CP437).
struct LegendItem {
  int row = 0;
  int column = 0;
  int colour = 0;
  std::string_view text;
};
// Prints the items in their order, each in its colour: a legend prints its texts, then each key
// over the blank in front of its text. The colour is set where it changes, as every call costs
// its time on the virtual PC.
void print_legend(std::span<const LegendItem> items);

}  // namespace shared
