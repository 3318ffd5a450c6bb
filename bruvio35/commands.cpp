// The head of every pass: its age, the key, the reset key, Esc with its farewell, and the sound
// keys with their message.
#include <algorithm>
#include <string>

#include "bruvio35/gioco.h"
#include "bruvio35/procedures.h"
#include "platform/pc.h"
#include "shared/farewell.h"

namespace bruvio35 {

namespace {

[[noreturn]] void farewell(Gioco& g) {
  FILEZERO();
  // With a sound card chosen, the closing picture and tune, then the players and sounds get
  // their resting names back.
  if (g.SBL_i > 0) {
    FINALE_i();
    run_outside_player(" /q final");
    rename_back_after_game();
  }
  vpc::screen(vpc::Mode::Text);
  vpc::screen(vpc::Mode::Mono640);
  vpc::screen(vpc::Mode::Text);
  shared::quit_farewell(g.SOU_i);
}

void sound_message(Gioco& g, std::string_view text) {
  vpc::color(15);
  print_at(24, 12, text);
  vpc::sound(3000, 0.6);
  g.SUOCO_i = 1;
  g.X_s.clear();
}

}  // namespace

Flow head_of_pass(Gioco& g) {
  g.MAX_i = static_cast<int16_t>(std::min(g.MAX_i + 1, 19400));
  g.X_s = vpc::inkey();
  if (g.X_s == "r" || g.X_s == "R") {
    M.RESE_i = 1;
    write_replay_record();
    return Flow::Leave;
  }
  if (g.X_s == "\x1b") farewell(g);
  if ((g.X_s == "e" || g.X_s == "E") && g.SOU_i == 0) {
    g.SOU_i = 1;
    sound_message(g, "Suono disattivato!!");
  }
  if ((g.X_s == "a" || g.X_s == "A") && g.SOU_i == 1) {
    g.SOU_i = 0;
    sound_message(g, " Suono attivato!!  ");
  }
  if (g.SUOCO_i == 1 && !g.X_s.empty()) {
    g.COUNTE_i = static_cast<int16_t>(g.COUNTE_i + 1);
    if (g.COUNTE_i == 20) {
      print_at(24, 12, std::string(36, ' '));
      g.COUNTE_i = 0;
      g.SUOCO_i = 0;
    }
  }
  return Flow::Go;
}

}  // namespace bruvio35
