// The play-again question over the play screen, polled until "S" or "N", and the end after "N".
#include <string>

#include "bruvio/gioco.h"
#include "bruvio/procedures.h"
#include "platform/pc.h"

namespace bruvio {

void leave_to_text_mode(bool set_grey) {
  vpc::screen(vpc::Mode::Text);
  vpc::cls();
  if (set_grey) vpc::color(7, 0);
  if (earlier_build()) vpc::replace_program(kOutsideProgram);
  vpc::end_program();
}

void RIGIOCA(int16_t& /*SOU_i*/, std::string& GI_s) {
  vpc::color(12);
  print_at(10, 8, "\xdb" + std::string(23, '\xdf') + "\xdb");
  print_at(11, 8, "\xdb" + std::string(23, ' ') + "\xdb");
  print_at(12, 8, "\xdb" + std::string(23, '\xdc') + "\xdb");
  vpc::color(10);
  print_at(11, 10, "Giochi Ancora (S/N)?:");
  for (;;) {
    GI_s = vpc::inkey();
    if (GI_s == "N" || GI_s == "n") leave_to_text_mode(false);
    if (GI_s == "S" || GI_s == "s") {
      vpc::cls();
      return;
    }
  }
}

}  // namespace bruvio
