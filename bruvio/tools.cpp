// Small tools shared by the steps of the pass.

#include "bruvio/gioco.h"
#include "platform/pc.h"

namespace bruvio {

void paste(std::span<const uint16_t> picture, int x, int y) { vpc::put_block(x, y, picture, vpc::PutAction::Pset); }
void paste(const Picture& picture, int x, int y) { paste(std::span<const uint16_t>(picture), x, y); }

// The first two elements of a picture are its width and height. Touching the edge still counts as
// inside: a picture 40 wide is drawn at x 280 and skipped whole at 281.
void paste_if_on_screen(const Picture& picture, int x, int y) {
  const int width = picture[0], height = picture[1];
  if (x < 0 || y < 0 || x + width > 320 || y + height > 200) return;
  paste(picture, x, y);
}

// An empty string plays nothing, so a caller can leave out either the tune or the rest that
// replaces it.
void tune(const Gioco& g, std::string_view with_sound, std::string_view without_sound) {
  const std::string_view tune = g.SOU_i == 0 ? with_sound : without_sound;
  if (!tune.empty()) vpc::play(tune);
}

void tone(const Gioco& g, double hz, double ticks) {
  if (g.SOU_i == 0) vpc::sound(hz, ticks);
}

// The pointer refers to a buffer inside g; a code without a picture gives nullptr, which the
// caller must expect.
const Picture* item_picture(const Gioco& g, char code) {
  switch (code) {
    case '0': return &g.TORTA_i;
    case '2': return &g.RISO_i;
    case '3': return &g.PESCE_i;
    case '4': return &g.BOTTI_i;
    case '/': return &g.ESCR_i;
    case '.': return &g.FUNGO_i;
    case '5': return &g.FRUTTA_i;
    case '6': return &g.WATER_i;
    default: return nullptr;
  }
}

}  // namespace bruvio
