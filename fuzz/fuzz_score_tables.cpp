// The high-score file as each edition's high-score table reads, sorts and rewrites it: the
// input is "score.max", and each edition's SELEZ runs on it in that edition's game directory,
// with a newcomer's name typed and the play-again answer "S".
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <utility>

#include "bruvio/module.h"
#include "bruvio/procedures.h"
#include "bruvio35/module.h"
#include "bruvio35/procedures.h"
#include "bruvio72/module.h"
#include "bruvio72/procedures.h"
#include "fuzz/fuzz_support.h"

namespace {

// Runs `selez` in the edition's own directory on the input as "score.max".
template <typename Selez>
void table_of(fuzz::HeadlessMachine& machine, const char* edition, const std::string& input, Selez selez) {
  std::filesystem::current_path(edition);
  fuzz::HeadlessMachine::put_file("score.max", input);
  machine.run([&] {
    vpc::Machine::current().keyboard().clear();
    fuzz::type_keys({"a", "b", "\r", "S"});
    selez();
  });
  std::filesystem::current_path("..");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static fuzz::HeadlessMachine machine;
  static const bool copied = [] {
    for (const auto& [from, to] : {std::pair{GAME_DIR_72, "72"}, {GAME_DIR_35, "35"}, {GAME_DIR_1, "1"}})
      std::filesystem::copy(from, to);
    return true;
  }();
  (void)copied;
  const std::string input = fuzz::text_of(data, size);
  int16_t points = 100, sound_off = 1, sound_card = 0;
  table_of(machine, "72", input, [&] {
    bruvio72::M = bruvio72::Module72{};
    bruvio72::SELEZ(points, bruvio72::M.NOME_s, bruvio72::M.SCORE_s, sound_off);
  });
  table_of(machine, "35", input, [&] {
    bruvio35::M = bruvio35::Module35{};
    bruvio35::SELEZ(points, bruvio35::M.NOME_s, bruvio35::M.SCORE_s, sound_off, sound_card);
  });
  table_of(machine, "1", input, [&] {
    bruvio::M = bruvio::Module1{};
    bruvio::SELEZ(points, bruvio::M.NOME_s, bruvio::M.SCORE_s, sound_off);
  });
  return 0;
}
