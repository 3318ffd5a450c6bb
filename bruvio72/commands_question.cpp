// The two-answer question of the reset and the quit.
#include <cctype>

#include "bruvio72/procedures.h"
#include "platform/pc.h"

namespace bruvio72 {

namespace {

std::string capital(const std::string& text) {
  std::string out = text;
  // The cast keeps characters above 127 from reaching toupper as negative values, for which it is
  // undefined.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string small(const std::string& text) {
  std::string out = text;
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

// The answer goes back in RISPCAR_s in lower case; the return value is 0 either way. CAR_s and
// CAR2_s must be given in lower case, since the folded key is compared with them as they stand and
// the loop has no other exit.
int16_t DOMINSER_i(int16_t RIGA_i, int16_t COLONNA_i, int16_t COLORE_i, int16_t COLORCAR_i,
                   const std::string& DOMANDA_s, const std::string& CAR_s,
                   const std::string& CAR2_s, std::string& RISPCAR_s) {
  vpc::color(COLORE_i);
  vpc::locate(RIGA_i, COLONNA_i);
  vpc::print(DOMANDA_s + " (");
  vpc::color(COLORCAR_i);
  vpc::print(capital(CAR_s));
  vpc::color(COLORE_i);
  vpc::print("/");
  vpc::color(COLORCAR_i);
  vpc::print(capital(CAR2_s));
  vpc::color(COLORE_i);
  vpc::print("):");
  do {
    RISPCAR_s = small(vpc::wait_key());
  } while (RISPCAR_s != CAR_s && RISPCAR_s != CAR2_s);
  vpc::locate(RIGA_i, COLONNA_i);
  // The 7 covers " (", two one-letter answers, "/" and "):", that is 2 + 2 + 1 + 2.
  vpc::print(std::string(DOMANDA_s.size() + 7, ' '));
  return 0;
}

}  // namespace bruvio72
