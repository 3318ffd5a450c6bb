// Text on the screen: the cursor, printing, the scrolling window and the character grid.
#include <algorithm>

#include "platform/machine/error.h"
#include "platform/screen/cp437.h"
#include "platform/screen/font.h"
#include "platform/screen/pixel_bytes.h"
#include "platform/screen/screen.h"

namespace vpc {

// Rows and columns count from 1 but the grid is stored row by row from 0: with 80 columns, row 2,
// column 3 gives 1 * 80 + 2 = 82. No range is checked here, so callers must pass a cell that
// exists.
std::size_t Screen::grid_index(int row, int column) const {
  return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column - 1);
}

void Screen::require_cell(int row, int column) const {
  if (row < 1 || row > kTextRows || column < 1 || column > columns_) fail(msg::kIllegalFunctionCall);
}

void Screen::locate(int row, int column) {
  require_cell(row, column);
  row_ = row;
  column_ = column;
}

// After print() fills a row, column_ stands one past its end until more text comes. The last
// column is reported then: 81 becomes 80 on an 80-column screen.
int Screen::column() const { return std::min(column_, columns_); }

void Screen::write_cell(int row, int column, uint8_t code) {
  const std::size_t i = grid_index(row, column);
  const Cell cell{static_cast<uint8_t>(foreground_), static_cast<uint8_t>(background_)};
  // Without graphics there are no pixels to draw, so a change is found by comparing the code and
  // both colours with what the cell held, before they are overwritten.
  if (!graphics()) {
    if (grid_[i] != code || cells_[i].foreground != cell.foreground || cells_[i].background != cell.background)
      ++changes_;
    grid_[i] = code;
    cells_[i] = cell;
    return;
  }
  grid_[i] = code;
  cells_[i] = cell;
  const auto& glyph = kFont8x8[code];
  const auto fg = static_cast<uint8_t>(foreground_), bg = static_cast<uint8_t>(background_);
  const auto x0 = static_cast<std::size_t>((column - 1) * 8), y0 = static_cast<std::size_t>((row - 1) * 8);
  const auto w = static_cast<std::size_t>(width_);
  // The multiplication copies the colour into each of the eight bytes, one byte a pixel: 3 becomes
  // 0x0303030303030303.
  const uint64_t fg8 = fg * 0x0101010101010101ULL, bg8 = bg * 0x0101010101010101ULL;
  uint64_t changed = 0;
  uint8_t* const first = &picture_.pixels[y0 * w + x0];  // held here: a store through it may not move the vector
  for (std::size_t gy = 0; gy < 8; ++gy) {
    uint8_t* line = first + gy * w;
    // Multiplying by 0xFF widens the spread bits of the glyph row to whole bytes, a mask that
    // picks the foreground where it is set and the background elsewhere.
    const uint64_t on = kSpreadBits[glyph[gy]] * 0xFF;
    const uint64_t eight = (fg8 & on) | (bg8 & ~on);
    // Differences are gathered over all eight rows, so one character raises changes_ by one at
    // most, and redrawing the same pixels does not raise it.
    changed |= load_pixels(line) ^ eight;
    store_pixels(line, eight);
  }
  changes_ += changed != 0;
}

void Screen::scroll_window() {
  // Rows 2-24 move up to rows 1-23; row 24 becomes blank; row 25 stays.
  const auto cols = static_cast<std::size_t>(columns_);
  // The ranges overlap. std::copy runs from front to back, which is right here because the target
  // starts before the source.
  std::copy(grid_.begin() + static_cast<long>(cols), grid_.begin() + static_cast<long>(cols * kWindowRows),
            grid_.begin());
  std::copy(cells_.begin() + static_cast<long>(cols), cells_.begin() + static_cast<long>(cols * kWindowRows),
            cells_.begin());
  const std::size_t last = cols * (kWindowRows - 1);
  std::fill(grid_.begin() + static_cast<long>(last), grid_.begin() + static_cast<long>(last + cols), uint8_t{' '});
  // In graphics the pixels of the new row are cleared to 0 below, so its cells record background 0
  // too; a text mode keeps the current background.
  const Cell blank{static_cast<uint8_t>(foreground_), static_cast<uint8_t>(graphics() ? 0 : background_)};
  std::fill(cells_.begin() + static_cast<long>(last), cells_.begin() + static_cast<long>(last + cols), blank);
  if (graphics()) {
    const auto w = static_cast<std::size_t>(width_);
    // One text row is a band of pixels: 320 wide with cells 8 high makes 2560 bytes.
    const auto band = w * static_cast<std::size_t>(cell_height_);
    const auto window = band * kWindowRows;
    std::copy(picture_.pixels.begin() + static_cast<long>(band), picture_.pixels.begin() + static_cast<long>(window),
              picture_.pixels.begin());
    std::fill(picture_.pixels.begin() + static_cast<long>(window - band),
              picture_.pixels.begin() + static_cast<long>(window), uint8_t{0});
  }
  ++changes_;
  ++scrolls_;
}

void Screen::newline() {
  column_ = 1;
  if (row_ < kWindowRows) {
    ++row_;
  } else if (row_ == kWindowRows) {
    scroll_window();
  }
  // Row 25 never scrolls: the cursor goes back to its first column.
}

std::size_t Screen::print(std::string_view cp437) {
  for (char ch : cp437) {
    // The wrap waits for the next character. Filling row 24 to its last column therefore does not
    // scroll; one more character does. Bytes are never read as control codes: a line feed is
    // written as a glyph.
    if (column_ > columns_) newline();
    write_cell(row_, column_, static_cast<uint8_t>(ch));
    ++column_;
  }
  return cp437.size();
}

uint8_t Screen::char_at(int row, int column) const {
  require_cell(row, column);
  return grid_[grid_index(row, column)];
}

int Screen::foreground_at(int row, int column) const {
  require_cell(row, column);
  return cells_[grid_index(row, column)].foreground;
}

int Screen::background_at(int row, int column) const {
  require_cell(row, column);
  return cells_[grid_index(row, column)].background;
}

// Trailing spaces are cut, but an empty row still gives its line end, so the result has kTextRows
// lines.
std::string Screen::text_grid_utf8() const {
  std::string out;
  for (int r = 1; r <= kTextRows; ++r) {
    std::string line;
    for (int c = 1; c <= columns_; ++c) {
      const uint8_t code = grid_[grid_index(r, c)];
      // The grid shows every code as its glyph; code 0 as a blank.
      append_utf8(line, code == 0 ? U' ' : cp437_to_unicode(code));
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line;
    out += '\n';
  }
  return out;
}

bool Screen::shows_text(std::string_view cp437_needle) const {
  if (cp437_needle.empty()) return true;
  const auto cols = static_cast<std::size_t>(columns_);
  for (int r = 0; r < kTextRows; ++r) {
    // Each row is searched on its own, so a text that wraps onto the next row is not found. Raw
    // codes are compared: a cell of code 0 does not match a space.
    std::string_view row(reinterpret_cast<const char*>(grid_.data()) + static_cast<std::size_t>(r) * cols, cols);
    if (row.find(cp437_needle) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace vpc
