// Saving a game: the board and the saved-game record into "salvaN.dt", the overview map into
// "salvaN.grh"; and SAVEGRAF, which captures a screen block into a picture file.
#include "bruvio72/files/salva.h"

#include <tuple>
#include <vector>

#include "bruvio72/module.h"
#include "bruvio72/procedures.h"
#include "platform/pc.h"
#include "shared/picture_format.h"

namespace bruvio72 {

namespace {

// The overview map with its surroundings, and the buffer that holds it.
constexpr int kOverviewX1 = 302, kOverviewY1 = 21, kOverviewX2 = 639, kOverviewY2 = 62;
constexpr std::size_t kOverviewBufferWords = 6500;

std::string board_row(int y) {
  std::string row;
  for (int x = 1; x <= kBoardColumns; ++x) row += M.VAR_s[x][y];
  return row;
}

}  // namespace

void SALVA(const SavedGame& saved) {
  {
    vpc::TextOutput file(saved_game_file(M.LIVE_s));
    for (int y = 1; y <= kBoardRows; ++y) {
      file.item(board_row(y));
      file.end_record();
    }
    std::apply([&file](const auto&... value) { (file.item(value), ...); }, saved_record(saved));
    file.end_record();
    file.close();
  }

  std::vector<uint16_t> GRAPHI(kOverviewBufferWords, 0);
  vpc::get_block(kOverviewX1, kOverviewY1, kOverviewX2, kOverviewY2, GRAPHI);
  const std::size_t bytes =
      shared::block_bytes(kOverviewX2 - kOverviewX1 + 1, kOverviewY2 - kOverviewY1 + 1, shared::kSixteenColours);
  vpc::bsave(saved_overview_file(M.LIVE_s), GRAPHI, bytes);
}

void SAVEGRAF(int16_t XB1_i, int16_t YB1_i, int16_t XB2_i, int16_t YB2_i, int16_t DIMEN_i, const std::string& FILE2_s) {
  std::vector<uint16_t> GRAPHI(DIMEN_i > 0 ? static_cast<std::size_t>(DIMEN_i) : 0, 0);
  vpc::get_block(XB1_i, YB1_i, XB2_i, YB2_i, GRAPHI);
  vpc::bsave(FILE2_s, GRAPHI, GRAPHI.size());
}

}  // namespace bruvio72
