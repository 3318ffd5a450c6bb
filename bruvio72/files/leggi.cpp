// Reading a saved game back: the board rows and the saved-game record of "salvaN.dt", then the
// board rebuilt from its rows, dead creatures standing again.
#include <tuple>

#include "bruvio72/files/board.h"
#include "bruvio72/files/salva.h"
#include "bruvio72/play/gioco.h"
#include "bruvio72/procedures.h"
#include "platform/pc.h"

namespace bruvio72 {

namespace {

void read_value(vpc::TextInput& file, int16_t& value) { value = file.read_int(); }
void read_value(vpc::TextInput& file, float& value) { value = file.read_single(); }

}  // namespace

void LEGGI(SavedGame& saved) {
  M.UX_i = 196;
  {
    vpc::TextInput file(saved_game_file(M.LIVE_s));
    for (int y = 1; y <= kBoardRows; ++y) M.BASE_s[y] = file.read_string();
    std::apply([&file](auto&... value) { (read_value(file, value), ...); }, saved_record(saved));
  }
  for (int y = 1; y <= kBoardRows; ++y) {
    const std::string& line = M.BASE_s[y];
    for (int x = 1; x <= kBoardColumns; ++x) {
      std::string& code = M.VAR_s[x][y];
      code = x <= static_cast<int>(line.size()) ? line.substr(static_cast<std::size_t>(x - 1), 1) : std::string();
      if (code == "8") code = "M";
      if (code == "9") code = "V";
      if (code == "U") M.UY_i = static_cast<int16_t>(y);
    }
  }
}

// Resuming the saved game of slot LIVE_s at the set-up of the play.
void load_saved_game(Gioco& g) {
  SavedGame saved;
  LEGGI(saved);
  resume_saved_game(g, saved);
}

}  // namespace bruvio72
