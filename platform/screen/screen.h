// The PC's display: the five screen modes, text at character positions, pixels, lines, flood
// fill, block capture and paste. It holds colour numbers, never RGB (probes read them back); the
// palette is applied only when a Frame is rendered. It knows nothing of the clock: the facade
// (pc_screen.cpp) charges the time, using the pixel counts the drawing calls return.
//
// Text: rows 1-25, columns 1-80 (1-40 in the 320-pixel modes). Rows 1-24 form the scrolling
// window: a line end on row 24 scrolls them up one text row (pixels too in graphics modes);
// row 25 is reached only by locate and never scrolls. A character printed in the last column
// leaves the cursor past the edge; the next character or line end moves it to the next line
// (so a full-width line followed by a line end advances one line, not two). All bytes print as
// their glyphs. Graphics modes draw opaque 8x8 cells in the text colour on the background
// colour; text mode keeps 8x16 cells with their colours (16-31 blink).
// Every mode keeps a grid of the characters printed at each cell, for tests and scripts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pc.h"
#include "platform/screen/frame.h"
#include "platform/screen/picture.h"

namespace vpc {

class Screen {
 public:
  static constexpr int kTextRows = 25;
  static constexpr int kWindowRows = 24;  // rows 1-24 scroll

  Screen();  // text mode, cleared

  // Mode change: clears the screen and grid, default palette, colours 15 on 0 (7 on 0 in text
  // mode), cursor at row 1, column 1.
  void set_mode(Mode mode);
  Mode mode() const { return mode_; }
  bool graphics() const { return mode_ != Mode::Text; }
  // Pixel size of what is shown: the graphics resolution, 640x400 in text mode.
  int width() const { return width_; }
  int height() const { return height_; }
  int text_columns() const { return columns_; }
  int colour_count() const;  // 16 (text: 32 with blink), 2, 256
  BlockFormat block_format() const;

  // Clears the screen (text mode: to the background colour; graphics: colour 0) and the grid;
  // cursor to row 1, column 1. Returns the pixels (text mode: cells) cleared.
  std::size_t cls();
  // Text colours. Values are taken within the mode's range (text foreground 0-31, background
  // 0-7; 16 colours 0-15; two colours 0-1; 256 colours 0-255).
  void color(int foreground);
  void color(int foreground, int background);
  int foreground() const { return foreground_; }
  int background() const { return background_; }

  // Cursor, row 1-25 and column 1-text_columns(); outside: "Illegal function call".
  void locate(int row, int column);
  int row() const { return row_; }
  int column() const;  // 1-text_columns()
  // The text-mode cursor, shown blinking under the cursor cell (hidden at a mode change).
  void set_cursor_visible(bool visible);
  bool cursor_visible() const { return cursor_visible_; }
  // Prints CP437 text from the cursor on, wrapping at the right edge. Returns the cells drawn.
  std::size_t print(std::string_view cp437);
  void newline();

  // The grid of characters printed (blank: 32), row 1-25, column 1-text_columns().
  uint8_t char_at(int row, int column) const;
  // Text-mode colours of a cell (foreground 0-31, background 0-7); graphics modes: the text
  // colours the cell was printed in.
  int foreground_at(int row, int column) const;
  int background_at(int row, int column) const;
  // The grid as 25 UTF-8 lines, each ended by "\n", trailing blanks removed.
  std::string text_grid_utf8() const;
  // Whether a CP437 text stands on one row of the grid.
  bool shows_text(std::string_view cp437_needle) const;

  // Pixels (graphics modes only; in text mode "Illegal function call"). Colours are taken within
  // the mode's range. pset, line and paint return the pixels they wrote.
  std::size_t pset(int x, int y, int colour);                    // off the screen: ignored
  int point(int x, int y) const;                                 // off the screen: -1
  std::size_t line(int x1, int y1, int x2, int y2, int colour);  // clipped to the screen
  // Flood fill of the 4-connected region around (x, y) bounded by pixels of the border colour.
  // A seed of the border colour, or off the screen, changes nothing.
  std::size_t paint(int x, int y, int fill, int border);

  // Captures the block between two corners (any order) in the memory-image layout of the mode.
  // Pixels off the screen read as 0.
  std::vector<uint16_t> get_block(int x1, int y1, int x2, int y2) const;
  // The same into the start of `out`; the words it took. Too small an `out`: "Illegal function call".
  std::size_t get_block(int x1, int y1, int x2, int y2, std::span<uint16_t> out) const;
  // Pastes a block with its top-left pixel at (x, y); width = word 0 / b of the mode, height =
  // word 1. A block not wholly on the screen: "Illegal function call". Bytes missing from a
  // short buffer read as 0. Returns the pixels of the block.
  std::size_t put_block(int x, int y, std::span<const uint16_t> words, PutAction action);

  Frame render(bool blink_visible) const;
  // The same for the window, which takes one a display frame: in the graphics modes the
  // screen's own pixels, not a copy; valid until the screen next changes.
  const Frame& shown(bool blink_visible);
  // Grows whenever what is shown changes.
  uint64_t changes() const { return changes_; }
  // Scrolls of the text window so far (the facade charges each one).
  uint64_t scrolls() const { return scrolls_; }

 private:
  struct Cell {
    uint8_t foreground = 7;
    uint8_t background = 0;
  };

  bool on_screen(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  void require_graphics() const;
  int clamp_colour(int colour) const;
  void write_pixel(int x, int y, uint8_t colour);
  void write_cell(int row, int column, uint8_t code);
  void scroll_window();
  std::size_t grid_index(int row, int column) const;
  void require_cell(int row, int column) const;
  void render_into(Frame& frame, bool blink_visible) const;

  Mode mode_ = Mode::Text;
  int width_ = 640, height_ = 400, columns_ = 80, cell_height_ = 16;
  Frame picture_;              // graphics modes: its pixels are the screen's, width_ * height_ colour numbers
  Frame text_picture_;         // text mode: the cells drawn for shown()
  std::vector<uint8_t> grid_;  // 25 * columns_ character codes
  std::vector<Cell> cells_;    // 25 * columns_ colours
  std::array<Rgb, 256> palette_{};
  int foreground_ = 7, background_ = 0;
  int row_ = 1, column_ = 1;  // column_ may be columns_ + 1: wrap pending
  bool cursor_visible_ = false;
  uint64_t changes_ = 0;
  uint64_t scrolls_ = 0;
};

}  // namespace vpc
