// Stand-in until the screen lands: every call reports that there is no screen.
#include "platform/pc.h"

namespace vpc {
namespace {
[[noreturn]] void missing() { throw RuntimeError("screen stub"); }
}  // namespace
void screen(Mode) { missing(); }
Mode screen_mode() { missing(); }
void cls() { missing(); }
void color(int) { missing(); }
void locate(int, int) { missing(); }
void print(std::string_view) { missing(); }
void print_line(std::string_view) { missing(); }
void print_number(int) { missing(); }
void pset(int, int, int) { missing(); }
void line(int, int, int, int, int) { missing(); }
void paint(int, int, int, int) { missing(); }
void get_block(int, int, int, int, std::span<uint16_t>) { missing(); }
void put_block(int, int, std::span<const uint16_t>, PutAction) { missing(); }
void bload(std::string_view, std::span<uint16_t>) { missing(); }
}  // namespace vpc
