// The command keys of the pass: count the items, tell the bombs, start again, quit, save, sound
// off and on, the clearing of the sound message, and the two-answer question of the reset and
// the quit.
#include <cctype>

#include "bruvio72/files/salva.h"
#include "bruvio72/play/gioco.h"
#include "bruvio72/play/items.h"
#include "bruvio72/play/sounds.h"
#include "bruvio72/procedures.h"
#include "platform/files/file_group.h"
#include "platform/pc.h"
#include "shared/farewell.h"

namespace bruvio72 {

namespace {

// The codes that count as items on the board: foods, drinks, toilets, teleports and bombs.
constexpr const char* kItemCodes = "+0234(.5-$,*'6tT<7)";

bool is_key(const Gioco& g, char small, char capital) {
  return g.X_s == std::string(1, small) || g.X_s == std::string(1, capital);
}

void count_items(Gioco& g) {
  vpc::color(15);
  int16_t OGS_i = 0;
  CONTAOG(kItemCodes, OGS_i);
  vpc::locate(24, 1);
  vpc::print(blanks(14) + "Oggetti presenti al momento:");
  vpc::print_number(OGS_i);
  vpc::print(blanks(30));
  tone(2500, 1);
  g.NN_i = 0;
}

void tell_bombs(Gioco& g) {
  vpc::locate(24, 1);
  if (g.BOMBA_i > 0) {
    vpc::color(15);
    vpc::print("          Hai a disposizione");
    if (g.BOMBA_i == 1) vpc::print(" una bomba!");
    else vpc::print(vpc::str(g.BOMBA_i) + " bombe!");
    vpc::print(blanks(37));
    g.NN_i = 0;
    tone(1000, 1);
  } else {
    vpc::color(12);
    g.NN_i = 0;
    vpc::print("           Nessuna bomba disponibile!" + blanks(36));
    tone(100, 4);
    vpc::play("P60");  // with the sound off too
  }
}

// The reset or the quit asks first; true when the answer is yes.
bool confirmed(double hertz, int16_t COLONNA_i, int16_t COLORCAR_i, const std::string& DOMANDA_s) {
  tone(hertz, 0.5);
  print_at(24, 1, blanks(79));
  std::string RISPCAR_s;
  DOMINSER_i(24, COLONNA_i, 15, COLORCAR_i, DOMANDA_s, "s", "n", RISPCAR_s);
  return RISPCAR_s == "s";
}

[[noreturn]] void quit_to_dos() {
  REGSCHEMI();
  FILEZERO();
  vpc::screen(vpc::Mode::Text);
  shared::quit_farewell(M.SOU_i);
}

void save_game(Gioco& g) {
  vpc::color(15);
  print_at(24, 11, " Partita salvata!!" + blanks(50));
  tone(3000, 0.6);
  // The slot's three files are replaced together: a save cut short at any point leaves the old
  // game whole, or the new one.
  vpc::FileGroup slot;
  SAVEGRAF(15, M.K_i, 300, static_cast<int16_t>(M.K_i + 15), 6000, slot_thumbnail_file(M.LIVE_s));
  SALVA(saved_game_of(g));
  slot.commit();
  g.X_s.clear();
}

void sound_message(Gioco& g, const std::string& text) {
  vpc::color(15);
  print_at(24, 12, text);
  vpc::sound(3000, 0.6);  // the confirmation sounds either way
  g.SUOCO_i = 1;
  g.X_s.clear();
}

}  // namespace

Flow step_commands(Gioco& g) {
  if (is_key(g, 'n', 'N')) count_items(g);
  if (is_key(g, 'b', 'B') && M.SCHEMI_i > 3) tell_bombs(g);
  if (is_key(g, 'r', 'R') && confirmed(4000, 20, 10, "Sicuro di voler iniziare da capo?")) {
    M.RESE_i = 1;
    REGSCHEMI();
    REGRESET(M.RESE_i, M.BEP2_i);
    return Flow::Leave;
  }
  if (g.X_s == "\x1b" && confirmed(4800, 26, 12, "Sicuro di voler uscire?")) quit_to_dos();
  if (is_key(g, 's', 'S')) save_game(g);
  if (is_key(g, 'e', 'E') && M.SOU_i == 0) {
    M.SOU_i = 1;
    sound_message(g, "Suono disattivato!!           ");
  }
  if (is_key(g, 'a', 'A') && M.SOU_i == 1) {
    M.SOU_i = 0;
    sound_message(g, " Suono attivato!!  ");
  }
  if (g.SUOCO_i == 1 && !g.X_s.empty()) {
    ++g.COUNTE_i;
    if (g.COUNTE_i == 20) {
      print_at(24, 12, blanks(36));
      g.COUNTE_i = 0;
      g.SUOCO_i = 0;
    }
  }
  return Flow::Go;
}

// The two-answer question of the reset and the quit.
namespace {

std::string capital(const std::string& text) {
  std::string out = text;
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string small(const std::string& text) {
  std::string out = text;
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

int16_t DOMINSER_i(int16_t RIGA_i, int16_t COLONNA_i, int16_t COLORE_i, int16_t COLORCAR_i,
                   const std::string& DOMANDA_s, const std::string& CAR_s, const std::string& CAR2_s,
                   std::string& RISPCAR_s) {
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
  do { RISPCAR_s = small(vpc::wait_key()); } while (RISPCAR_s != CAR_s && RISPCAR_s != CAR2_s);
  vpc::locate(RIGA_i, COLONNA_i);
  vpc::print(std::string(DOMANDA_s.size() + 7, ' '));
  return 0;
}

}  // namespace bruvio72
