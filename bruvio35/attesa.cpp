// The key legend after the title screen: the special keys, then the start.
#include "bruvio35/procedures.h"
#include "platform/pc.h"
#include "shared/text_screen.h"

namespace bruvio35 {

using shared::print_at;

void key_legend() {
  vpc::screen(vpc::Mode::Ega320);
  print_at(4, 11, "Tasti da utilizzare:");
  vpc::color(14);
  print_at(8, 13, " =Movimento Bruvio");
  print_at(10, 13, " =escludi audio");
  print_at(12, 13, " =attiva audio");
  print_at(14, 13, " =Reset Gioco");
  print_at(16, 18, " =DOS");
  vpc::color(12);
  print_at(8, 12, "\x1b\x1a");
  print_at(10, 13, "E");
  print_at(12, 13, "A");
  print_at(14, 13, "R");
  print_at(16, 16, "Esc");
  vpc::color(15);
  print_at(20, 6, "Premi un tasto per iniziare:");
  vpc::sound(2500, 0.8);
}

}  // namespace bruvio35
