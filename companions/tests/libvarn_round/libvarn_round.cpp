// A program that runs each routine of the screen library on a fixed screen, for a scripted
// round: two edit fields, the masked entry, the drop shadows, then the plates, frames and
// pictures in the 16-colour graphics mode. Each routine's results are printed beside it, and
// a line of text tells the script where the program waits.
#include <string>

#include "companions/libvarn.h"
#include "platform/machine/machine.h"
#include "platform/pc.h"
#include "shared/text_screen.h"

namespace {

using shared::print_at;

void show_entry(int row, const std::string& CAMPO, int16_t USCITA, const std::string& TASTI, int16_t FLASHCOUNT) {
  vpc::color(15, 0);
  print_at(row + 1, 20,
           "CAMPO=[" + CAMPO + "] USCITA=" + std::to_string(USCITA) + " TASTI=[" + TASTI +
               "] FLASH=" + std::to_string(FLASHCOUNT));
}

// An edit field at row `row`, its label at column 1 and its results on the row below.
void entry(int row, const char* label, int16_t LUNG, int16_t ASCII, int16_t TIPO, int16_t FLASHCOUNT) {
  vpc::color(7, 0);
  print_at(row, 1, label);
  int16_t RIGA = static_cast<int16_t>(row), COLON = 20, COLORCAR = 14, COLORSTR = 10, USCITA = -1;
  std::string CAMPO = "", TASTI = "QZ";
  libvarn::ESCINPUT_f(RIGA, COLON, LUNG, ASCII, CAMPO, COLORCAR, COLORSTR, TIPO, USCITA, TASTI, FLASHCOUNT);
  vpc::show_cursor(false);
  show_entry(row, CAMPO, USCITA, TASTI, FLASHCOUNT);
}

void text_screen() {
  vpc::screen(vpc::Mode::Text);
  entry(2, "Campo a cursore:", 6, 0, 0, 5000);
  entry(5, "Campo a trattino:", 4, 2, 1, 500);
  entry(8, "Campo lettere:", 5, 1, 0, 5000);

  vpc::color(7, 0);
  print_at(11, 1, "Ombre:");
  int16_t X1 = 20, Y1 = 11, X2 = 27, Y2 = 13, SPES = 3, CRET = 12, COMBR = 8, CBACK = 1;
  libvarn::SHADOW_f(X1, Y1, X2, Y2, SPES, CRET, COMBR, CBACK);
  int16_t X1b = 34, Y1b = 11, X2b = 39, Y2b = 13, SPESb = 2, CRETb = 11, COMBRb = 5, CBACKb = 0;
  libvarn::SHADOW_f(X1b, Y1b, X2b, Y2b, SPESb, CRETb, COMBRb, CBACKb);
  vpc::color(15, 0);
  print_at(12, 50, "SPES=" + std::to_string(SPES) + "," + std::to_string(SPESb));

  vpc::color(7, 0);
  print_at(17, 1, "Parola d'ordine:");
  int16_t RIGA = 17, COLON = 20, RIGER = 19, COLONER = 20, COLORE = 13;
  std::string PASS = "Rosa";
  libvarn::PASSWORD_f(RIGA, COLON, PASS, RIGER, COLONER, COLORE);
  vpc::show_cursor(false);
  vpc::color(15, 0);
  print_at(17, 40, "Parola accettata");
  print_at(22, 1, "Schermo di testo finito: un tasto");
  vpc::wait_key();
}

void graphics_screen() {
  vpc::screen(vpc::Mode::Ega640);
  int16_t X1 = 20, Y1 = 20, X2 = 120, Y2 = 60, CFON = 1, CSUP1 = 15, CSUP2 = 7, CINF1 = 8, CINF2 = 0;
  libvarn::RECTCOLOR_f(X1, Y1, X2, Y2, CFON, CSUP1, CSUP2, CINF1, CINF2);
  int16_t J1 = 160, K1 = 20, J2 = 300, K2 = 80, LARG = 4, CFON2 = 3, CS1 = 11, CS2 = 15, CI1 = 9, CI2 = 1;
  libvarn::CORNCOLOR_f(J1, K1, J2, K2, LARG, CFON2, CS1, CS2, CI1, CI2);
  int16_t CJ1 = 340, CK1 = 20, CJ2 = 460, CK2 = 80, ALARG = 3, ACFON = 6, ACBOR1 = 14, ACBOR2 = 4;
  libvarn::CORNICE_f(CJ1, CK1, CJ2, CK2, ALARG, ACFON, ACBOR1, ACBOR2);
  int16_t RX1 = 500, RY1 = 20, RX2 = 600, RY2 = 60, RFON = 2, RBOR1 = 10, RBOR2 = 0;
  libvarn::RECTANGLE_f(RX1, RY1, RX2, RY2, RFON, RBOR1, RBOR2);

  // One picture pasted with each action, over a plate so that the actions differ.
  int16_t PX1 = 20, PY1 = 110, PX2 = 620, PY2 = 150, PFON = 5, PS1 = 13, PS2 = 15, PI1 = 8, PI2 = 0;
  libvarn::RECTCOLOR_f(PX1, PY1, PX2, PY2, PFON, PS1, PS2, PI1, PI2);
  for (int16_t action = 1; action <= 6; ++action) {
    int16_t X = static_cast<int16_t>(40 + 90 * (action - 1)), Y = 115, DIMEN = 300, TIPO = action;
    std::string NOME = "frutta.grh";
    libvarn::VISGRAF_f(X, Y, DIMEN, TIPO, NOME);
  }
  vpc::color(15);
  print_at(23, 1, "Schermo grafico finito: un tasto");
  vpc::wait_key();
}

}  // namespace

int main() {
  return vpc::run_program("libvarn_round", {"LIBVARN"}, [] {
    text_screen();
    graphics_screen();
  });
}
