// Screen modes, colours and the rendering of what is shown.
#include "platform/screen/screen.h"

#include "platform/machine/error.h"
#include "platform/screen/font.h"
#include "platform/screen/palette.h"

namespace vpc {

Screen::Screen() { set_mode(Mode::Text); }

// The sizes are set first because the buffers below are allocated from them. Changing a size
// without reallocating would break the indexing of pixels, grid and cells.
void Screen::set_mode(Mode mode) {
  mode_ = mode;
  switch (mode) {
    // clang-format off
    case Mode::Text: width_ = 640; height_ = 400; columns_ = 80; cell_height_ = 16; break;
    case Mode::Mono640:
    case Mode::Ega640: width_ = 640; height_ = 200; columns_ = 80; cell_height_ = 8; break;
    case Mode::Ega320:
    case Mode::Vga320: width_ = 320; height_ = 200; columns_ = 40; cell_height_ = 8; break;
      // clang-format on
  }
  palette_ = default_palette(mode);
  if (graphics()) {
    picture_.pixels.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
  } else {
    // Text mode keeps no pixels; render_into draws them from the grid and the cells.
    picture_.pixels.clear();
  }
  const auto cell_count = static_cast<std::size_t>(kTextRows) * static_cast<std::size_t>(columns_);
  grid_.assign(cell_count, ' ');
  foreground_ = graphics() ? (mode == Mode::Mono640 ? 1 : 15) : 7;
  background_ = 0;
  cursor_visible_ = false;
  cells_.assign(cell_count, Cell{static_cast<uint8_t>(foreground_), 0});
  row_ = 1;
  column_ = 1;
  // Counts even when the mode is the same, since the contents were cleared.
  ++changes_;
}

int Screen::colour_count() const {
  switch (mode_) {
    case Mode::Text: return 32;
    case Mode::Mono640: return 2;
    case Mode::Vga320: return 256;
    case Mode::Ega320:
    case Mode::Ega640: return 16;
  }
  return 16;
}

BlockFormat Screen::block_format() const {
  switch (mode_) {
    case Mode::Vga320: return BlockFormat::colours_256();
    case Mode::Mono640: return BlockFormat::two_colours();
    default: return BlockFormat::sixteen_colours();
  }
}

// Works as a range limit because each colour count is a power of two. It wraps and does not
// saturate: with 16 colours, 17 becomes 1 and -1 becomes 15.
int Screen::clamp_colour(int colour) const { return colour & (colour_count() - 1); }

void Screen::require_graphics() const {
  if (!graphics()) fail(msg::kIllegalFunctionCall);
}

void Screen::color(int foreground) { foreground_ = clamp_colour(foreground); }

void Screen::color(int foreground, int background) {
  foreground_ = clamp_colour(foreground);
  // Text mode shows eight background colours; the graphics modes draw cells on any colour.
  background_ = graphics() ? clamp_colour(background) : (background & 7);
}

// Unlike set_mode, keeps the current text colours, palette and cursor visibility.
std::size_t Screen::cls() {
  if (graphics()) { std::fill(picture_.pixels.begin(), picture_.pixels.end(), uint8_t{0}); }
  std::fill(grid_.begin(), grid_.end(), uint8_t{' '});
  // In graphics modes the cells record background 0 to agree with the zeroed pixels, whatever the
  // current background is.
  const Cell blank{static_cast<uint8_t>(foreground_), static_cast<uint8_t>(graphics() ? 0 : background_)};
  std::fill(cells_.begin(), cells_.end(), blank);
  row_ = 1;
  column_ = 1;
  ++changes_;
  return graphics() ? picture_.pixels.size() : grid_.size();
}

// Does no bounds check, so (x, y) must already be on the screen. Writing the colour a pixel
// already has leaves the change counter alone.
void Screen::write_pixel(int x, int y, uint8_t colour) {
  uint8_t& p =
      picture_.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
  if (p != colour) {
    p = colour;
    ++changes_;
  }
}

Frame Screen::render(bool blink_visible) const {
  Frame frame;
  render_into(frame, blink_visible);
  return frame;
}

// In graphics modes only size and palette are refreshed, as drawing goes straight into
// picture_.pixels. Text is rendered anew on each call into a kept frame, whose storage is reused.
const Frame& Screen::shown(bool blink_visible) {
  if (!graphics()) {
    render_into(text_picture_, blink_visible);
    return text_picture_;
  }
  picture_.width = width_;
  picture_.height = height_;
  picture_.palette = palette_;
  return picture_;
}

void Screen::render_into(Frame& frame, bool blink_visible) const {
  frame.width = width_;
  frame.height = height_;
  frame.palette = palette_;
  if (graphics()) {
    frame.pixels.assign(picture_.pixels.begin(), picture_.pixels.end());
    return;
  }
  frame.pixels.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
  for (int r = 1; r <= kTextRows; ++r) {
    for (int c = 1; c <= columns_; ++c) {
      const std::size_t i = grid_index(r, c);
      const Cell cell = cells_[i];
      int fg = cell.foreground;
      // Foregrounds 16-31 are the colours 0-15 blinking: 20 shows as 4 in the visible phase and as
      // the cell's background in the other, which hides the glyph.
      if (fg >= 16) fg = blink_visible ? fg - 16 : cell.background;
      const auto& glyph = kFont8x16[grid_[i]];
      for (int gy = 0; gy < 16; ++gy) {
        const std::size_t base = static_cast<std::size_t>((r - 1) * 16 + gy) * static_cast<std::size_t>(width_) +
                                 static_cast<std::size_t>((c - 1) * 8);
        for (int gx = 0; gx < 8; ++gx) {
          const bool on = (glyph[static_cast<std::size_t>(gy)] >> (7 - gx)) & 1;
          frame.pixels[base + static_cast<std::size_t>(gx)] = static_cast<uint8_t>(on ? fg : cell.background);
        }
      }
    }
  }
  // The cursor: the two bottom scan lines of its cell in the cell's colour, blinking.
  if (cursor_visible_ && blink_visible && column_ <= columns_) {
    // Reached only with column_ inside the row: while a wrap is pending it is columns_ + 1, which
    // has no cell, and no cursor is drawn.
    const std::size_t i = grid_index(row_, column_);
    // Drops the blink bit, so a cell of colour 20 gets a cursor of colour 4.
    const int fg = cells_[i].foreground & 15;
    for (int gy = 14; gy < 16; ++gy)
      for (int gx = 0; gx < 8; ++gx)
        frame.pixels[static_cast<std::size_t>((row_ - 1) * 16 + gy) * static_cast<std::size_t>(width_) +
                     static_cast<std::size_t>((column_ - 1) * 8 + gx)] = static_cast<uint8_t>(fg);
  }
}

void Screen::set_cursor_visible(bool visible) {
  // Compared before the assignment, so that setting the same state again does not count as a
  // change.
  if (visible != cursor_visible_) ++changes_;
  cursor_visible_ = visible;
}

}  // namespace vpc
