// The effects of the item taken in this pass on the points and the needs, with their messages
// on the message line and their sounds.
#include "bruvio35/gioco.h"
#include "platform/pc.h"

namespace bruvio35 {

namespace {

constexpr std::string_view kEatAgain = "(Mangia di nuovo frutta o verdura!)";
constexpr std::string_view kOnEmptyStomach = " - fa male bere a digiuno!!";
constexpr std::string_view kCured = "- Bruvio guarito!!";

// Points with the expert bonus, shown on the message line.
void gain(Gioco& g, int n) {
  // The bonus goes into the total only: with EXTR_i 30 and n 60, PUNTI_i rises by 90 while
  // PUNTO_i, the figure step_points prints, is 60.
  add_capped(g.PUNTI_i, g.EXTR_i + n);
  g.PUNTO_i = static_cast<int16_t>(n);
  // step_points counts NN_i up and prints the points while it is below 30, so zero keeps them on
  // show for its next 29 calls.
  g.NN_i = 0;
}

// Points lost without the bonus, shown.
void loss(Gioco& g, int n) {
  add_capped(g.PUNTI_i, -n);
  g.PUNTO_i = static_cast<int16_t>(-n);
  g.NN_i = 0;
}

// The column `offset` places after the points' number text.
int after_points(const Gioco& g, int offset) { return static_cast<int>(vpc::str(g.PUNTI_i).size()) + offset; }

// The column depends on the current points, so change PUNTI_i before calling this, or the text is
// placed by the old number's length. The colour stays set for what is printed next.
void message(Gioco& g, int offset, std::string_view text, int colour) {
  vpc::color(colour);
  print_at(24, after_points(g, offset), text);
}

void falling_tones(const Gioco& g) {
  if (g.SOU_i == 0)
    for (int hz = 200; hz >= 100; hz -= 10) vpc::sound(hz, 0.4);
}

void rising_tones(const Gioco& g) {
  if (g.SOU_i == 0)
    for (int hz = 1000; hz <= 5000; hz += 400) vpc::sound(hz, 0.2);
}

// Does not look at SOU_i, so callers must test it first.
void low_pairs(int pairs) {
  for (int n = 0; n < pairs; ++n) {
    vpc::sound(100, 0.3);
    vpc::sound(50, 0.3);
  }
}

// The messages of a rotten fish, which make the hero sicker.
void rotten_fish_messages(Gioco& g) {
  message(g, 9, "Pesce avariato, ", 13);
  vpc::color(12);
  add_capped(g.AMMA_i, 1);
  // Read after the increment: 1 means he was healthy until now, 2 or more that he was already ill.
  // step_needs adds AMMA_i + 1 to the hunger on an unblocked pass, so the first fish doubles its
  // pace.
  const bool first = g.AMMA_i == 1;
  vpc::print(first ? "bruvio malato!! " : "bruvio molto malato!! ");
  vpc::print(std::string("(l'energia finisce prima!!)") + (first ? std::string(7, ' ') : ""));
}

void already_immune() {
  vpc::color(14);
  print_at(24, 1, "            Giá immunizzato al momento!"_cp);
}

// Pays points only on the change from not immune to immune; a repeat leaves PUNTO_i as it was.
// `rest_when_silent` matters only for a repeat with the sound off.
void immunity(Gioco& g, int points, bool rest_when_silent) {
  if (g.IMM_i == 0) {
    gain(g, points);
    message(g, 9, padded(" Immunizzazione!!!", 38), 14);
    if (g.SOU_i == 0) vpc::play("L35O4ceg>c");
  } else {
    already_immune();
    if (g.SOU_i == 0) {
      for (int n = 0; n < 4; ++n) {
        vpc::sound(300, 0.2);
        vpc::sound(150, 0.1);
      }
    } else if (rest_when_silent) {
      vpc::play("P20");
    }
  }
  // step_needs blanks the message line when FH_i reaches 30, so the count restarts to keep this
  // message from being wiped early.
  g.FH_i = 0;
  g.NN_i = 0;
  g.IMM_i = 1;
}

// A food: points, hunger set, stomach filled, message.
void food(Gioco& g, int points, int hunger, int fill, std::string_view text, std::size_t width, int colour) {
  gain(g, points);
  // Hunger is replaced, not reduced: 300 with UU_i 350 leaves (350 - 300 + 1150) / 100 = 12 energy
  // blocks, however many there were before.
  g.FAME_i = static_cast<int16_t>(hunger);
  // step_needs returns the indigestion death from 13 up, so a cake of 4 is fatal on a stomach of
  // 9.
  add_capped(g.MANG_i, fill);
  message(g, 9, padded(text, width), colour);
}

void surprise_box(Gioco& g) {
  g.SORPRE_i = random_between(1, 5);
  switch (g.SORPRE_i) {
    case 1:  // whiskey
      g.NN_i = 0;
      message(g, 9, padded(" Whiskey", 38), 14);
      // An empty stomach adds 6 instead of 2 towards the 15 at which step_needs returns the drunk
      // death, and turns the gain into a loss.
      if (g.MANG_i == 0) {
        add_capped(g.ALCO_i, 6);
        vpc::color(12);
        add_capped(g.PUNTI_i, g.EXTR_i - g.PUCAS_i);
        g.PUNTO_i = static_cast<int16_t>(-g.PUCAS_i);
        print_at(24, after_points(g, 16), padded(kOnEmptyStomach, 36));
        falling_tones(g);
      } else {
        add_capped(g.PUNTI_i, g.EXTR_i + g.PUCAS_i);
        g.PUNTO_i = g.PUCAS_i;
        vpc::locate(24, after_points(g, 16));
        add_capped(g.ALCO_i, 2);
      }
      break;
    case 2:  // detox drink
      gain(g, g.PUCAS_i);
      message(g, 9, padded(" Disintossicante", 37), 14);
      // step_needs draws this gauge only while ALCO_i is above 0, so the old blocks must be wiped
      // here, before the reset to zero. The tones fall along with it, from 110 Hz at d 4 to 50 Hz
      // at 0.
      for (int d = g.ALCO_i; d >= 0; --d) {
        vpc::locate(13, d + 63);
        vpc::print_line(" ");
        if (g.SOU_i == 0) vpc::sound(15 * d + 50, 0.4);
      }
      g.ALCO_i = 0;
      if (g.AMMA_i > 0) {
        message(g, 26, padded(kCured, 41), 15);
        rising_tones(g);
        g.AMMA_i = 0;
      }
      break;
    case 3:  // rotten fish
      loss(g, g.PUCAS_i);
      add_capped(g.MANG_i, 5);
      g.FAME_i = 50;
      rotten_fish_messages(g);
      if (g.SOU_i == 0) low_pairs(25);
      break;
    case 4:
      vpc::color(14);
      immunity(g, g.PUCAS_i, false);
      break;
    default:  // ginseng
      add_capped(g.PUNTI_i, g.EXTR_i + g.PUCAS_i + 30);
      g.PUNTO_i = static_cast<int16_t>(g.PUCAS_i + 30);
      g.FAME_i = 0;
      g.NN_i = 0;
      vpc::color(14);
      vpc::locate(24, after_points(g, 9));
      vpc::color(10);
      vpc::print(padded(" Gingseng (bevanda molto energetica!!!)", 65));
      if (g.SOU_i == 0) {
        vpc::sound(1000, 0.5);
        vpc::sound(2000, 0.5);
      }
      break;
  }
}

}  // namespace

void step_effects(Gioco& g) {
  vpc::color(14);
  g.PUCAS_i = random_between(10, 209);
  // take_ahead puts a one-character code here and step_points empties it, so an item takes effect
  // only between those two.
  if (g.VVV_s.size() != 1) return;
  switch (g.VVV_s[0]) {
    case '0': food(g, 60, 0, 4, " Torta", 37, 14); break;
    case '2':
      food(g, 20, 300, 2, " Riso", 37, 15);
      if (g.STIT_i == 1) {
        g.STIT_i = 0;
        message(g, 15, kEatAgain, 10);
      }
      break;
    case ',': food(g, 20, 300, 2, " Pasta", 37, 15); break;
    case '5':
      food(g, 30, 250, 1, " Frutta", 37, 10);
      g.STIT_i = 1;
      break;
    case '-':
      food(g, 30, 250, 1, " Verdura", 35, 10);
      g.STIT_i = 1;
      break;
    case '3': food(g, 40, 150, 3, "Pesce", 36, 13); break;
    case '+':
      food(g, 80, 0, 6, " Fungo buono ", 0, 10);
      vpc::color(12);
      vpc::print(padded("(ma pesante)", 36));
      break;
    case '/':
      loss(g, 60);
      add_capped(g.FAME_i, 200);
      add_capped(g.MANG_i, 4);
      g.FH_i = 0;
      message(g, 9, padded(" Escremento!!!", 28), 14);
      if (g.STIT_i == 1) {
        g.STIT_i = 0;
        message(g, 24, kEatAgain, 10);
      }
      break;
    case '*':
      gain(g, 30);
      message(g, 9, padded(" Moutai", 37), 14);
      if (g.MANG_i == 0) {
        add_capped(g.ALCO_i, 3);
        message(g, 16, padded(kOnEmptyStomach, 36), 12);
        falling_tones(g);
      } else {
        add_capped(g.ALCO_i, 1);
      }
      break;
    case '.':
      g.FUMUZ_i = random_between(1, 5);
      if (g.FUMUZ_i <= 3) {
        g.FAME_i = 0;
        gain(g, 100);
        add_capped(g.MANG_i, 1);
        message(g, 9, "Fungo", 11);
      } else {
        // 13 is already the indigestion limit of step_needs, whatever he ate before; FGO_i makes
        // that death name the poisonous mushroom.
        g.MANG_i = 13;
        paste(g.pic.AVVEL, g.J_i, g.K_i);
        g.FGO_i = 1;
        if (g.SOU_i == 0) vpc::play("O0L64adadadadadadad");
      }
      break;
    case ')':
      // Unlike loss(), the bonus softens this penalty: with EXTR_i 30 the total drops by 50 while
      // -80 is shown.
      add_capped(g.PUNTI_i, g.EXTR_i - 80);
      g.PUNTO_i = -80;
      g.NN_i = 0;
      add_capped(g.MANG_i, 5);
      g.FAME_i = 50;
      rotten_fish_messages(g);
      if (g.SOU_i == 0) low_pairs(6);
      else vpc::play("P20");
      break;
    case '(':
      if (g.AMMA_i > 0) {
        gain(g, 80);
        message(g, 9, "Medicina ", 14);
        vpc::color(15);
        vpc::print(padded(kCured, 41));
        rising_tones(g);
      } else {
        message(g, 9, "Medicina (il bruvio non é malato!)"_cp, 12);
        if (g.SOU_i == 0)
          for (int n = 0; n < 21; ++n) vpc::sound(100, 0.1);
        else vpc::play("P20");
      }
      g.NN_i = 0;
      g.AMMA_i = 0;
      break;
    case '4': immunity(g, 30, true); break;
    case '\'': surprise_box(g); break;
    default: break;
  }
}

}  // namespace bruvio35
