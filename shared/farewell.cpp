/*
 * Holds three ways out of the program, two that print thanks and one that only resets the replay
 * file and clears the screen, all finishing in vpc::end_program.
 */
#include "shared/farewell.h"

#include "platform/pc.h"

namespace shared {

// The display is cleared through the two-colour mode first.
void farewell_screen(Farewell which, int16_t SOU_i) {
  const bool after_table = which == Farewell::AfterTable;
  vpc::screen(vpc::Mode::Text);
  vpc::screen(vpc::Mode::Mono640);
  vpc::screen(vpc::Mode::Text);
  vpc::cls();
  vpc::print("Grazie per aver giocato a ");
  // Text colour 30 is yellow, 14, plus 16 for blinking.
  vpc::color(30);
  vpc::print(after_table ? "Bruvio !!!" : "BRUVIO !!!");
  if (after_table) {
    vpc::color(7);
    vpc::print_line(".......");
  } else {
    vpc::color(15);
    vpc::print_line(".....");
    vpc::color(7, 0);
  }
  if (SOU_i == 0) vpc::sound(3500, 0.3);
  vpc::end_program();
}

void quit_farewell(int16_t SOU_i) {
  vpc::cls();
  vpc::color(7);
  vpc::print("Grazie per aver giocato a ");
  vpc::color(30);
  vpc::print("Bruvio !!!");
  vpc::color(7);
  vpc::print_line(".......");
  // Steps of 600 from 100 end exactly on 3700, which the <= still plays.
  if (SOU_i == 0)
    for (int hertz = 100; hertz <= 3700; hertz += 600) vpc::sound(hertz, 0.5);
  vpc::end_program();
}

void leave_to_dos(void (*reset_replay_file)(), bool default_colours) {
  // The reset has to come before end_program, after which no statement here runs.
  reset_replay_file();
  vpc::screen(vpc::Mode::Text);
  if (default_colours) vpc::color(7, 0);
  vpc::cls();
  vpc::end_program();
}

}  // namespace shared
