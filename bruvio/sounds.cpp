// The tunes and tones of the play, which the sound key silences.
#include <string_view>

#include "bruvio/gioco.h"
#include "platform/pc.h"

namespace bruvio {

void tune(const Gioco& g, std::string_view with_sound, std::string_view without_sound) {
  const std::string_view tune = g.SOU_i == 0 ? with_sound : without_sound;
  if (!tune.empty()) vpc::play(tune);
}

void tone(const Gioco& g, double hz, double ticks) {
  if (g.SOU_i == 0) vpc::sound(hz, ticks);
}

}  // namespace bruvio
