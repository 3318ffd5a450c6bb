// The closing picture: "brpres.grf" tiled over the 256-colour screen, six rows of seven.
#include <vector>

#include "bruvio35/procedures.h"
#include "platform/pc.h"

namespace bruvio35 {

int16_t FINALE_i() {
  std::vector<uint16_t> BRPRES(6000);
  vpc::bload("brpres.grf", BRPRES);
  vpc::cls();
  vpc::screen(vpc::Mode::Vga320);
  for (int BB = 1; BB <= 170; BB += 33)
    for (int AA = 16; AA <= 290; AA += 41) vpc::put_block(AA, BB, BRPRES, vpc::PutAction::Pset);
  return 0;
}

}  // namespace bruvio35
