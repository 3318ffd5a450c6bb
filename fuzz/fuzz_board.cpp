// The board loader of edition 7.2: the input is the board file of board 1, loaded by the game's
// own procedure, then its last cell looked up in the picture table.
#include <cstddef>
#include <cstdint>

#include "bruvio72/files/board.h"
#include "bruvio72/module.h"
#include "bruvio72/procedures.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static fuzz::HeadlessMachine machine;
  fuzz::HeadlessMachine::put_file("schema.dt", fuzz::text_of(data, size));
  machine.run([] {
    bruvio72::M.SCHEMI_i = 1;
    bruvio72::M.FILESCHE_s[1] = "schema";
    bruvio72::LETTURA(bruvio72::M.BASE_s, bruvio72::M.VAR_s);
    bruvio72::picture_index(bruvio72::cell(bruvio72::M.VAR_s, 196, 33), 0);
  });
  return 0;
}
