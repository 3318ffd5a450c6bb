// Stand-in for the screen until it lands: counts changes, draws nothing.
#include "platform/machine.h"
#include "platform/pc.h"
#include "platform/screen.h"

namespace vpc {

void Screen::set_mode(Mode) { ++changes_; }
void Screen::print(std::string_view) { ++changes_; }
void Screen::pset(int, int, int) { ++changes_; }
Frame Screen::render(bool) const { return Frame{}; }
uint64_t Screen::changes() const { return changes_; }
std::string Screen::text_grid_utf8() const { return {}; }
bool Screen::shows_text(std::string_view) const { return false; }

void screen(Mode mode) {
  Machine::current().charge(Cost::ModeChange);
  Machine::current().screen().set_mode(mode);
}
void cls() { Machine::current().charge(Cost::Call); }
void color(int) { Machine::current().charge(Cost::Call); }
void color(int, int) { Machine::current().charge(Cost::Call); }
void locate(int, int) { Machine::current().charge(Cost::Call); }
void print(std::string_view text) {
  Machine::current().charge(Cost::TextCell, static_cast<int64_t>(text.size()));
  Machine::current().screen().print(text);
}
void print_line(std::string_view text) { print(text); }
void pset(int x, int y, int colour) {
  Machine::current().charge(Cost::Pixel);
  Machine::current().screen().pset(x, y, colour);
}
void line(int, int, int, int, int) { Machine::current().charge(Cost::Call); }

}  // namespace vpc
