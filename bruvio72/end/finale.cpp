// The closing picture: the screen tiled with the title block.
#include "bruvio72/procedures.h"
#include "platform/pc.h"

namespace bruvio72 {

int16_t FINALE_i() {
  vpc::cls();
  vpc::screen(vpc::Mode::Vga320);
  for (int16_t BB_i = 1; BB_i <= 170; BB_i = static_cast<int16_t>(BB_i + 33))
    for (int16_t AA_i = 16; AA_i <= 290; AA_i = static_cast<int16_t>(AA_i + 41))
      VISGRAF(AA_i, BB_i, 6000, 1, "brpres.grf");
  return 0;
}

}  // namespace bruvio72
