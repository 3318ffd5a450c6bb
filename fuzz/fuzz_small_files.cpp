// The small files as each program reads them: the input's first byte chooses the reader, the
// rest is the file. Edition 7.2 reads "proce.tip" and "rese.tmp" as integers and "schemi.tip"
// at its title screen; the setup reads "proce.tip" as an integer in its menu; edition 3.5 reads
// "rese.tmp" and "proce.tip" as quoted texts after a scored game and in its processor menu.
#include <cstddef>
#include <cstdint>
#include <string>

#include "bruvio35/module.h"
#include "bruvio35/procedures.h"
#include "bruvio72/module.h"
#include "bruvio72/procedures.h"
#include "companions/ritmo2.h"
#include "fuzz/fuzz_support.h"
#include "shared/small_files.h"

namespace {

void read_as_72(int reader) {
  using namespace bruvio72;
  M = Module72{};
  switch (reader) {
    case 0: PROCETIP(M.PROC_i); break;
    case 1: {  // the main loop's reset after a scored game
      const shared::ReplayRecord replay = shared::read_replay_file();
      M.RESE_i = replay.RESE_i;
      M.BEP2_i = replay.BEP2_i;
      break;
    }
    default:  // the title screen and its board menu, left at once by Enter for the key legend
      M.RESE_i = 1;
      fuzz::type_keys({"\r", " "});
      PRESENTA(M.BRUVIO_s, M.GE_i);
      break;
  }
}

void read_as_35(int reader) {
  using namespace bruvio35;
  M = Module35{};
  if (reader == 0) {
    fuzz::type_keys({"\r"});
    PROCESS(M.BEP_i);
    return;
  }
  // The main loop's reset after a scored game.
  const shared::ReplayTexts replay = shared::read_replay_texts();
  M.RESE_i = shared::text_value(replay.RESE_s);
  M.BEP2_i = shared::text_value(replay.BEP2_s);
  M.PROCE_s = shared::read_processor_text();
  M.PROC_i = shared::text_value(M.PROCE_s);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static fuzz::HeadlessMachine machine(GAME_DIR_72);
  if (size == 0) return 0;
  static const char* const kFileOf[] = {"proce.tip", "rese.tmp", "schemi.tip", "proce.tip", "proce.tip", "rese.tmp"};
  const int reader = data[0] % 6;
  const std::string file = fuzz::text_of(data + 1, size - 1);
  fuzz::HeadlessMachine::put_file(kFileOf[reader], file);
  if (reader == 5) fuzz::HeadlessMachine::put_file("proce.tip", file);  // both files of the reset
  machine.run([&] {
    vpc::Machine::current().keyboard().clear();
    switch (reader) {
      case 0:
      case 1:
      case 2: read_as_72(reader); break;
      case 3: {
        ritmo2::Module setup;
        fuzz::type_keys({"\r"});
        ritmo2::RITMO2(setup);
        break;
      }
      case 4: read_as_35(0); break;
      default: read_as_35(1); break;
    }
  });
  return 0;
}
