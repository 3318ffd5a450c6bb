// The screen statements of the facade: each runs on the current machine's screen and charges
// the virtual clock for the work it did.
#include <algorithm>

#include "platform/clock/pace.h"
#include "platform/files/filesystem.h"
#include "platform/machine/machine.h"
#include "platform/pc.h"
#include "platform/screen/picture.h"
#include "platform/screen/screen.h"

namespace vpc {
namespace {

Screen& the_screen() { return Machine::current().screen(); }

// Charges `units` of a cost, or one plain call when the statement did no work.
void charge(Cost cost, std::size_t units) {
  if (units == 0) {
    Machine::current().charge(Cost::Call, 1);
  } else {
    Machine::current().charge(cost, static_cast<int64_t>(units));
  }
}

void charge_call() { Machine::current().charge(Cost::Call, 1); }

// Prints and charges the cells and any scrolls of the text window.
void print_and_charge(std::string_view text, bool line_end) {
  Screen& s = the_screen();
  const uint64_t scrolls_before = s.scrolls();
  std::size_t cells = s.print(text);
  if (line_end) s.newline();
  charge(Cost::TextCell, cells);
  if (const uint64_t scrolls = s.scrolls() - scrolls_before; scrolls > 0)
    Machine::current().charge(Cost::Scroll, static_cast<int64_t>(scrolls));
}

}  // namespace

void screen(Mode mode) {
  the_screen().set_mode(mode);
  Machine::current().charge(Cost::ModeChange, 1);
}

Mode screen_mode() {
  charge_call();
  return the_screen().mode();
}

void cls() { charge(Cost::Pixel, the_screen().cls()); }

void color(int foreground) {
  the_screen().color(foreground);
  charge_call();
}

void color(int foreground, int background) {
  the_screen().color(foreground, background);
  charge_call();
}

void locate(int row, int column) {
  the_screen().locate(row, column);
  charge_call();
}

int cursor_row() {
  charge_call();
  return the_screen().row();
}

int cursor_column() {
  charge_call();
  return the_screen().column();
}

void print(std::string_view text) { print_and_charge(text, false); }
void print_line(std::string_view text) { print_and_charge(text, true); }

void print_number(int value) { print_and_charge(str(value) + " ", false); }
void print_number(float value) { print_and_charge(str(value) + " ", false); }
void print_number(double value) { print_and_charge(str(value) + " ", false); }

void pset(int x, int y, int colour) { charge(Cost::Pixel, the_screen().pset(x, y, colour)); }

int point(int x, int y) {
  const int c = the_screen().point(x, y);
  charge_call();
  return c;
}

void line(int x1, int y1, int x2, int y2, int colour) {
  charge(Cost::Pixel, the_screen().line(x1, y1, x2, y2, colour));
}

void paint(int x, int y, int fill, int border) { charge(Cost::Pixel, the_screen().paint(x, y, fill, border)); }

void get_block(int x1, int y1, int x2, int y2, std::span<uint16_t> buffer) {
  const Screen& s = the_screen();
  const std::size_t words = s.get_block(x1, y1, x2, y2, buffer);
  // A block wholly off the screen reads clear without reading the screen: it costs no time.
  const bool wholly_off =
      std::max(x1, x2) < 0 || std::max(y1, y2) < 0 || std::min(x1, x2) >= s.width() || std::min(y1, y2) >= s.height();
  if (!wholly_off) charge(Cost::BlockByte, words * 2);
}

void put_block(int x, int y, std::span<const uint16_t> buffer, PutAction action) {
  Screen& s = the_screen();
  s.put_block(x, y, buffer, action);
  const BlockFormat f = s.block_format();
  charge(Cost::BlockByte, f.block_bytes(block_width(buffer, f), block_height(buffer)));
}

void bload(std::string_view file_name, std::span<uint16_t> buffer) {
  // The header and at most the data its length field can name: nothing after them is read.
  const std::vector<uint8_t> file =
      on_file(file_name, [&] { return read_file_start(file_name, kMemoryImageMaxFileBytes); });
  on_file(file_name, [&] { load_memory_image(file, buffer); });
  Machine::current().charge(Cost::FileOpen, 1);
  charge(Cost::FileByte, file.size());
}

void bsave(std::string_view file_name, std::span<const uint16_t> buffer, std::size_t bytes) {
  // Only bytes of the buffer can be saved: asking for more is refused.
  if (bytes > buffer.size() * 2) fail(msg::kIllegalFunctionCall);
  const std::vector<uint8_t> file = memory_image_file(bytes_from_words(buffer, bytes));
  on_file(file_name, [&] { write_whole_file(file_name, file); });
  Machine::current().charge(Cost::FileOpen, 1);
  charge(Cost::FileByte, file.size());
}

}  // namespace vpc
