// Tunes and tones of the play, and the two tone helpers SUONERIA and SUONETTO. The helpers do
// not look at the sound-off flag: their callers do.
#include "bruvio72/play/sounds.h"

#include "bruvio72/module.h"
#include "bruvio72/play/generator.h"
#include "bruvio72/play/gioco.h"
#include "bruvio72/procedures.h"
#include "platform/pc.h"

namespace bruvio72 {

void tune(std::string_view mml, std::string_view rest) {
  if (M.SOU_i == 0) vpc::play(mml);
  else if (!rest.empty()) vpc::play(rest);
}

void tone(double hertz, double ticks) {
  if (M.SOU_i == 0) vpc::sound(hertz, ticks);
}

void SUONERIA(int16_t MISUO_i, int16_t MASUO_i, int16_t SALTO_i, int16_t RANDO_i, float ZSOUND_f, int16_t PAUSA_i) {
  const int shift = RANDO_i == 1 ? random_whole(0, 799) : 0;
  const int first = MISUO_i - shift, last = MASUO_i - shift, step = SALTO_i;
  if (step == 0) return;
  for (int f = first; step > 0 ? f <= last : f >= last; f += step) {
    vpc::sound(f, ZSOUND_f);
    vpc::sound(f + 30, ZSOUND_f);
    if (PAUSA_i == 1) vpc::play("P60");
  }
}

void SUONETTO(int16_t SUON1_i, int16_t SUON2_i, int16_t DURATA_i, float ZSOUND_f) {
  for (int n = 1; n <= DURATA_i; ++n) {
    vpc::sound(SUON1_i, ZSOUND_f);
    vpc::sound(SUON2_i, ZSOUND_f);
  }
}

}  // namespace bruvio72
