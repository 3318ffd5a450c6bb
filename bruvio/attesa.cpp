// The key legend after the title screen: the special keys, then the start.
#include "bruvio/gioco.h"
#include "bruvio/procedures.h"
#include "platform/pc.h"
#include "shared/text_screen.h"

namespace bruvio {

using shared::print_at;

void key_legend() {
  vpc::screen(vpc::Mode::Ega320);
  if (!earlier_build()) {
    print_at(5, 13, "Tasti speciali:");
    vpc::color(14);
    print_at(9, 13, " =escludi audio");
    print_at(11, 13, " =attiva audio");
    print_at(13, 13, " =schema globale");
    print_at(15, 13, " =senza schema");
    vpc::color(12);
    print_at(9, 13, "E");
    print_at(11, 13, "A");
    print_at(13, 13, "S");
    print_at(15, 13, "G");
    vpc::color(15);
    print_at(19, 6, "Premi un tasto per Iniziare:");
    vpc::sound(2500, 0.8);
    vpc::wait_key();
    return;
  }
  print_at(7, 10, "Attendere prego.......");
  vpc::color(11);
  print_at(10, 13, " =escludi audio");
  print_at(12, 13, " =attiva audio");
  print_at(14, 13, " =schema globale");
  print_at(16, 13, " =senza schema");
  vpc::color(13);
  print_at(10, 13, "E");
  print_at(12, 13, "A");
  print_at(14, 13, "S");
  print_at(16, 13, "G");
  vpc::sound(2500, 0.8);
}

}  // namespace bruvio
