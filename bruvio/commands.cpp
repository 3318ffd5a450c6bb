// The head of every pass: its age, the key, Esc, and the sound and screen keys.
#include <algorithm>
#include <string>

#include "bruvio/gioco.h"
#include "bruvio/module.h"
#include "platform/pc.h"

namespace bruvio {

void quit_from_play(Gioco& g) {
  vpc::screen(vpc::Mode::Text);
  vpc::cls();
  vpc::color(7, 0);
  if (g.SOU_i == 0)
    for (const int hz : {100, 700, 1300, 1900, 2500, 3100, 3700}) vpc::sound(hz, 0.5);
  if (earlier_build()) vpc::replace_program(kOutsideProgram);
  vpc::end_program();
}

void step_head(Gioco& g) {
  // From the cap on, the relocation limit 20000 - MAX_i stays at 600.
  g.MAX_i = static_cast<int16_t>(std::min(g.MAX_i + 1, 19400));
  g.X_s = vpc::inkey();
  if (g.X_s == "\x1b") quit_from_play(g);
  if (g.X_s == "e" || g.X_s == "E") g.SOU_i = 1;
  if (g.X_s == "a" || g.X_s == "A") g.SOU_i = 0;
  if ((g.X_s == "g" || g.X_s == "G") && g.SCH_i == 1) leave_overview(g);
  // GE_i 2 replaces this pass's key with "s", which opens the overview below; clearing it makes
  // that happen once.
  if (g.GE_i == 2) {
    g.X_s = "s";
    g.GE_i = 0;
  }
  if ((g.X_s == "s" || g.X_s == "S") && g.SCH_i == 0) enter_overview(g);
  // An arrow key comes as a zero and a letter, so its last character alone names the direction:
  // "M" for right.
  g.R_s = g.X_s.empty() ? std::string() : g.X_s.substr(g.X_s.size() - 1);
}

}  // namespace bruvio
