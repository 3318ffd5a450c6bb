// Items: the board exit, the effect stage, the effect of each item, and the helpers that the
// effects and other parts of the play share.
#include "bruvio72/play/items.h"

#include <span>

#include "bruvio72/extras/teleport.h"
#include "bruvio72/files/board.h"
#include "bruvio72/play/generator.h"
#include "bruvio72/play/gioco.h"
#include "bruvio72/play/sounds.h"
#include "bruvio72/procedures.h"
#include "platform/pc.h"

namespace bruvio72 {

// A count of zero or less gives an empty string; cast directly, a negative count would become a
// huge size.
std::string blanks(int count) { return std::string(count > 0 ? static_cast<std::size_t>(count) : 0, ' '); }

// The messages use this to start to the right of the printed points: 250 is " 250", length 4, and
// -60 is "-60", length 3.
int points_length(int16_t PUNTI_i) { return static_cast<int>(vpc::str(PUNTI_i).size()); }

void hero_picture(const Gioco& g, const std::string& normal, const std::string& immune) {
  if (M.J_i < 0 || M.K_i < 0) return;
  VISUDOPPIA(M.J_i, M.K_i, g.IMM_i, normal, immune);
}

void picture_if_on_screen(int x, int y, int16_t DIMEN_i, const std::string& file) {
  if (x < 0 || y < 0) return;
  VISGRAF(static_cast<int16_t>(x), static_cast<int16_t>(y), DIMEN_i, 1, file);
}

void blank_cell_at(int16_t x, int16_t y) {
  if (y < 0) y = 0;
  if (x > 1) erase_cell_on_screen(x, y);
}

void board_completed(Gioco& g) {
  // Added before printing, so the line shows the new total. The number starts at column 7 and
  // takes at most six characters (" 32767"), which ends before the words at column 14.
  add_capped(g.PUNTI_i, 1000);
  vpc::color(15);
  print_at(24, 1, "Punti:");
  vpc::print_number(g.PUNTI_i);
  print_at(24, 14, " Complimenti, hai completato lo schema!!!");
  if (M.SOU_i == 0) MUSICAINIZIO();
  else vpc::play("P4");
}

// With the items shown, board codes are first turned into effect codes: a fixed teleport "T" acts
// as "t", and the creatures "M" and "V" become "8" and "9". With the items hidden, item_effect is
// not run and just the teleport refusal and the magic wine remain.
Flow step_effects(Gioco& g) {
  vpc::color(14);
  if (M.OGINV_i == 0) {
    // Drawn from 10 to 209 before the effect runs, whatever the code is. Moving it or making it
    // conditional would shift the later draws of the random sequence.
    g.PUCAS_i = random_whole(10, 209);
    if (g.VVV_s == "T") g.VVV_s = "t";
    if (g.VVV_s == "M") g.VVV_s = "8";
    if (g.VVV_s == "V") g.VVV_s = "9";
    if (item_effect(g) == Flow::EndPass) return Flow::EndPass;
  }
  if (M.OGINV_i == 1 && g.VVV_s == "T") teleport_refused(g);
  if (M.OGINV_i == 1 && g.VVV_s == "4") magic_wine_hidden(g);
  return Flow::Go;
}

void PUNTEGGI(int16_t& PUNTI_i, int16_t& PUNTO_i, int16_t& PUCAS_i, int16_t& DOPPIO_i) {
  // The product is kept apart from the total: 30 points with a multiplier of 2 leave 60 in
  // PUNTO_i, even where the capped total grows by less.
  PUNTO_i = static_cast<int16_t>(PUCAS_i * DOPPIO_i);
  add_capped(PUNTI_i, PUNTO_i);
}

void INSTRINGA(const std::string& CARATTER_s, const std::string& CERCA_s, int16_t& POSIZIO_i) {
  // Positions count from 1, and "not found" is the length plus 1: in "abc", "b" gives 2 and "x"
  // gives 4. An empty or longer search text also gives 4.
  POSIZIO_i = static_cast<int16_t>(CARATTER_s.size() + 1);
  if (CERCA_s.size() != 1) return;
  const auto at = CARATTER_s.find(CERCA_s[0]);
  if (at != std::string::npos) POSIZIO_i = static_cast<int16_t>(at + 1);
}

void ESCRE(int16_t& FAME_i, int16_t& PUNTI_i, int16_t& PUNTO_i, int16_t& MANG_i, float& ZTEMP_f, int16_t& APRI_i,
           int16_t& NN_i, int16_t& FH_i, int16_t& STIT_i, std::string& PERSON_s) {
  FAME_i = static_cast<int16_t>(FAME_i + 200);
  add_capped(PUNTI_i, -60);
  PUNTO_i = -60;
  MANG_i = static_cast<int16_t>(MANG_i + 4);
  ZTEMP_f += 0.8f;
  APRI_i = 0;
  NN_i = 0;
  FH_i = 0;
  // Measured after the penalty, which can shorten the number: 1000 (" 1000", length 5) becomes 940
  // (length 4), and the words move one column left.
  const int L = points_length(PUNTI_i);
  print_at(24, L + 9, " Escremento del " + PERSON_s + "!!" + blanks(15));
  if (STIT_i == 1) {
    vpc::color(10);
    print_at(24, L + 35, "(Mangia di nuovo frutta o verdura!)");
    STIT_i = 0;
  }
}

void PESCAVAR(int16_t& MANG_i, int16_t& FAME_i, int16_t& APRI_i, int16_t& AMMA_i, int16_t& NN_i, int16_t& ALLU_i,
              int16_t& PUNTI_i) {
  NN_i = 0;
  MANG_i = static_cast<int16_t>(MANG_i + 5);
  FAME_i = 50;
  vpc::color(13);
  print_at(24, points_length(PUNTI_i) + 8, " Pesce avariato, ");
  vpc::color(12);
  M.ZTEMP_f += 0.8f;
  APRI_i = 0;
  // AMMA_i may already be above 0, as a dead creature adds 2, so even a first rotten fish can lead
  // to the "molto malato" words.
  AMMA_i = static_cast<int16_t>(AMMA_i + 1);
  if (AMMA_i == 1) {
    vpc::print("bruvio malato!! ");
    // The shorter words are 16 characters and the longer ones 22, so 7 extra blanks cover what a
    // previous longer message left at the end of the line.
    ALLU_i = 7;
  } else {
    vpc::print("bruvio molto malato!! ");
    ALLU_i = 0;
  }
  vpc::print("(l'energia finisce prima!!)" + blanks(ALLU_i));
}

void PULIZIA(const std::string& ELEMENTI_s) {
  for (int row = 1; row <= kBoardRows; ++row) {
    for (int column = 1; column <= kBoardColumns; ++column) {
      const std::string& code = cell(M.VAR_s, column, row);
      if (code.size() != 1 || ELEMENTI_s.find(code[0]) == std::string::npos) continue;
      // The freed cells come off the item count, which the generator compares with its limit, so
      // cleaning can start the draws again. The count is held at 0 or above.
      if (M.CONTOG_i > 0) M.CONTOG_i = static_cast<int16_t>(M.CONTOG_i - 1);
      set_cell(M.VAR_s, column, row, " ");
      // Both pixels of the cell's dot on the overview map are cleared: column 5, row 3 clears x
      // 311 and 310 at y 23.
      vpc::pset(2 * column + 301, row + 20, 0);
      vpc::pset(2 * column + 300, row + 20, 0);
      vpc::sound(15 * column + 2 * row + 1000, 0.1);
    }
  }
}

void CONTAOG(const std::string& ELEMENTI_s, int16_t& OGS_i) {
  // The result replaces what OGS_i held. Cells whose code is not exactly one character are not
  // counted.
  OGS_i = 0;
  for (int row = 1; row <= kBoardRows; ++row)
    for (int column = 1; column <= kBoardColumns; ++column) {
      const std::string& code = cell(M.VAR_s, column, row);
      if (code.size() == 1 && ELEMENTI_s.find(code[0]) != std::string::npos) ++OGS_i;
    }
}

// The points parameter is ignored and the words start at column 11 whatever the length of the
// points. SPAZI_i blanks wipe the tail of an earlier message.
void VISPUNTI(const std::string& PAROLA_s, int16_t&, int16_t COLORPAR_i, int16_t SPAZI_i) {
  vpc::color(COLORPAR_i);
  print_at(24, 11, " " + PAROLA_s + blanks(SPAZI_i));
}

// The effect of each item, applied once in the effect stage of the pass that took it.
namespace {

const std::string kEatFruit = "(Mangia di nuovo frutta o verdura!)";

// +n points: n times the multiplier, kept in PUNTO_i.
void score(Gioco& g, int16_t points) { PUNTEGGI(g.PUNTI_i, g.PUNTO_i, points, g.DOPPIO_i); }

// Points added as they are, not multiplied.
void score_plain(Gioco& g, int16_t points) {
  // Used for penalties, so that a multiplier of 2 does not turn -80 into -160.
  add_capped(g.PUNTI_i, points);
  g.PUNTO_i = points;
}

// Call it after scoring, since the new points can be longer: 995 + 20 takes the length from 4 to
// 5.
int message_start(const Gioco& g) { return points_length(g.PUNTI_i); }

// Cuts the sum back to 16 bits without a cap, unlike add_capped.
void add(int16_t& need, int delta) { need = static_cast<int16_t>(need + delta); }

// Rice, pasta, milk, red rice and cheese: +2 fill and hunger 300.
void staple(Gioco& g, int16_t points) {
  score(g, points);
  add(g.MANG_i, 2);
  g.FAME_i = 300;
}

void rice(Gioco& g) {
  staple(g, 20);
  const int L = message_start(g);
  vpc::color(15);
  print_at(24, L + 7, "   Riso" + blanks(56));
  if (g.STIT_i == 1) {
    vpc::color(10);
    print_at(24, L + 15, kEatFruit);
    g.STIT_i = 0;
  }
  if (M.DIARREA_i == 45) {
    vpc::color(14);
    CCORPO(g.VC_i, g.CORPO_s, g.CORPO2_s);
    print_at(24, L + 15, "(" + g.CORPO2_s + " guarito dalla diarrea!!)              ");
    if (M.SOU_i == 0) SUONERIA(800, 1400, 80, 0, 0.7f, 0);
    else vpc::play("P60");
    // Besides ending the diarrhoea, the 0 brings the generator's bound MASMUZ_i back from 16 to 14
    // at its next placements.
    M.DIARREA_i = 0;
  }
}

void red_rice(Gioco& g) {
  staple(g, 20);
  int16_t PUNTI_i = g.PUNTI_i;
  VISPUNTI(" Riso Rosso", PUNTI_i, 12, 40);
  add(g.COLESTE_i, -1);
  if (g.ALCO_i > 0) add(g.ALCO_i, -1);
  if (g.STIT_i == 1) {
    vpc::color(10);
    print_at(24, message_start(g) + 20, " " + kEatFruit);
    g.STIT_i = 0;
  }
}

void fruit_or_vegetables(Gioco& g, const std::string& words, int16_t spaces) {
  score(g, 30);
  add(g.MANG_i, 1);
  g.FAME_i = 250;
  VISPUNTI(words, g.PUNTI_i, 10, spaces);
  add(g.ASTRIN_i, -1);
  // ASTRIN_i counts down with each fruit or vegetable. At 0 it stays there and STIT_i is set,
  // which rice, red rice or an excrement clears again; from 2, the second portion sets it.
  if (g.ASTRIN_i <= 0) {
    g.STIT_i = 1;
    g.ASTRIN_i = 0;
  }
}

void fish(Gioco& g) {
  // Boards 1 and 2 give good fish without a draw, because the test stops at its first half. From
  // board 3 on the chance is one in two.
  const bool good = M.SCHEMI_i <= 2 || random_whole(1, 2) == 1;
  if (good) {
    add(g.COLESTE_i, -1);
    score(g, 40);
    add(g.MANG_i, 3);
    g.FAME_i = 150;
    VISPUNTI("Pesce", g.PUNTI_i, 13, 46);
    return;
  }
  // The penalty comes before PESCAVAR, which places its words by the length of the points.
  score_plain(g, -80);
  PESCAVAR(g.MANG_i, g.FAME_i, g.APRI_i, g.AMMA_i, g.NN_i, g.ALLU_i, g.PUNTI_i);
  if (M.SOU_i == 0) SUONETTO(100, 50, 6, 0.3f);
  else vpc::play("P20");
}

void cake(Gioco& g) {
  // One draw in seven is the birthday cake, worth more points and less filling (250 and +1 against
  // 60 and +4). COMPLE_i also picks the words further down.
  g.COMPLE_i = random_whole(1, 7);
  if (g.COMPLE_i == 1) {
    score(g, 250);
    add(g.MANG_i, 1);
  } else {
    score(g, 60);
    add(g.MANG_i, 4);
  }
  g.FAME_i = 0;
  vpc::color(14);
  const int L = message_start(g);
  if (g.COMPLE_i == 1) {
    print_at(24, L + 8, "  Torta di compleanno del bruvio!" + blanks(30));
  } else {
    print_at(24, L + 8, "  Torta" + blanks(54));
    add(g.COLESTE_i, random_whole(1, 2));
  }
}

void good_mushroom(Gioco& g) {
  g.BUONO_i = random_whole(1, 2);
  score(g, 80);
  if (g.BUONO_i == 1) {
    add(g.MANG_i, 2);
    // The light mushroom's words end the message, so they carry 40 blanks. The heavy one gets
    // none, because a second text in another colour follows directly and brings its own.
    g.SPAZIO_i = 40;
  } else {
    add(g.MANG_i, 6);
    g.SPAZIO_i = 0;
  }
  g.FAME_i = 0;
  vpc::color(10);
  print_at(24, message_start(g) + 8, "  Fungo buono " + blanks(g.SPAZIO_i));
  vpc::color(12);
  if (g.BUONO_i == 2) {
    vpc::print("(ma pesante)                        ");
    M.ZTEMP_f += 0.3f;
    g.APRI_i = 0;
  }
}

// Returns false for the poison mushroom, which leaves the message timer alone.
bool mushroom(Gioco& g) {
  g.FUMUZ_i = random_whole(1, 5);
  // Draws 1 to 3 are the harmless mushroom, 4 and 5 the poisonous one. The poison scores nothing,
  // sets the stomach fill to 13 outright and marks FGO_i.
  if (g.FUMUZ_i <= 3) {
    g.FAME_i = 0;
    score(g, 100);
    add(g.MANG_i, 1);
    VISPUNTI("Fungo", g.PUNTI_i, 11, 60);
    return true;
  }
  g.MANG_i = 13;
  hero_picture(g, "avvel.grh", "avvelim.grh");
  g.FGO_i = 1;
  if (M.SOU_i == 0) {
    print_at(24, 1, blanks(78));
    vpc::play("O0L64adadadadadadad");
  } else {
    vpc::play("P60");
  }
  return false;
}

void moutai(Gioco& g) {
  score(g, 30);
  vpc::color(14);
  const int L = message_start(g);
  print_at(24, L + 7, "   Moutai" + blanks(34));
  M.ZTEST_f += 0.7f;
  // An empty stomach makes the drink count 3 instead of 1 and raises the temperature by 0.4. The
  // warning starts at L + 16, just after the nine characters printed from L + 7.
  if (g.MANG_i == 0) {
    add(g.ALCO_i, 3);
    M.ZTEMP_f += 0.4f;
    g.APRI_i = 0;
    vpc::color(12);
    print_at(24, L + 16, " - fa male bere a digiuno!!         ");
    if (M.SOU_i == 0) SUONERIA(200, 100, -10, 0, 0.3f, 0);
    else vpc::play("P20");
  } else {
    add(g.ALCO_i, 1);
  }
}

void medicine(Gioco& g) {
  // Both conditions are noted before the cure, which resets the values they are read from. Exactly
  // 37.0 is not a fever; one rotten fish at 36.6 gives 37.4, which is.
  const bool sick = g.AMMA_i > 0, feverish = M.ZTEMP_f > 37.0f;
  if (sick || feverish) {
    g.APRI_i = 0;
    score(g, 80);
    vpc::color(14);
    print_at(24, message_start(g) + 7, "  Medicina ");
    vpc::color(15);
    vpc::print("- Bruvio guarito ");
    if (sick && feverish) {
      vpc::print("dalla febbre e dall'intossicazione!!    ");
      vpc::color(12);
      BARRA(9, 43, g.DISP_i, 16);
      g.AMMA_i = 0;
      M.ZTEMP_f = 36.4f;
    } else if (feverish) {
      vpc::print("dalla febbre!!                          ");
      M.ZTEMP_f = 36.4f;
    } else {
      vpc::print("dall'intossicazione                     ");
      g.AMMA_i = 0;
    }
    g.APRI_i = 0;
    if (M.SOU_i == 0) SUONERIA(1000, 5000, 400, 0, 0.2f, 1);
  } else {
    // A healthy hero gets the words but no points, and the temperature stays as it is.
    VISPUNTI("Medicina (il bruvio non é malato!!)"_cp, g.PUNTI_i, 12, 30);
    if (M.SOU_i == 0) SUONERIA(300, 100, -10, 0, 0.1f, 0);
    else vpc::play("P20");
  }
  g.AMMA_i = 0;
}

void bomb(Gioco& g) {
  score(g, 70);
  VISPUNTI(" Bomba", g.PUNTI_i, 10, 60);
  add(g.BOMBA_i, 1);
}

void already_immune(Gioco& g, int16_t trailing) {
  print_at(24, 1, "            Giá immunizzato al momento!"_cp + blanks(trailing));
  g.BLUC_i = 1;
  if (M.SOU_i == 0) SUONETTO(400, 300, 4, 0.3f);
  else vpc::play("P20");
}

void redraw_window_now(Gioco& g) {
  VISUALIZZA(g.M_i, g.G_i, M.J_i, M.K_i, M.HH_i, M.IN_i, g.TELETR_i, g.RITORNO_i, g.CONTR_i, g.VVV_s, g.IMM_i,
             g.DOPPIO_i);
  // Tells step_window that the window is drawn, so it does not call VISUALIZZA again.
  g.VISUA_i = 1;
}

// The magic wine, whether the items are shown or hidden: a hero who was not immune gets its
// points, its words with `trailing` blanks after them, its tune and then `lifts` (what the wine
// ends); one already immune is told so, with `trailing_if_immune` blanks. Either way the second
// message-line timer starts again and the hero is immune.
void wine(Gioco& g, int trailing, int16_t trailing_if_immune, void (*lifts)(Gioco&)) {
  if (g.IMM_i == 0) {
    score(g, 30);
    print_at(24, message_start(g) + 9, " Immunizzazione!!!" + blanks(trailing));
    g.BLUC_i = 0;
    tune("L35O4ceg>c");
    lifts(g);
  } else {
    already_immune(g, trailing_if_immune);
  }
  g.FH_i = 0;
  g.IMM_i = 1;
}

void magic_wine(Gioco& g) {
  // wine takes a plain function pointer, so this lambda cannot capture anything and gets the game
  // as its argument. VVV_s is emptied before the redraw, which receives it as a parameter.
  wine(g, 41, 35, [](Gioco& game) {
    if (M.MULTA_i != 2) return;
    SENSIABILI("Sensi Unici riabilitati");
    game.VVV_s = "";
    redraw_window_now(game);
  });
}

void dead_creature(Gioco& g) {
  const bool monster = g.VVV_s == "8";
  score_plain(g, -80);
  add(g.MANG_i, 5);
  g.FAME_i = 50;
  // Adding 2 takes a healthy hero past the first stage of sickness at once, in line with the
  // "molto malato" words.
  add(g.AMMA_i, 2);
  vpc::color(13);
  print_at(24, message_start(g) + 9, monster ? "Mostro, " : "Vecchio, ");
  vpc::color(12);
  vpc::print("bruvio molto malato!! ");
  vpc::print("(l'energia finisce prima!!)");
  if (M.SOU_i == 0) SUONETTO(200, 90, 6, 0.3f);
  else vpc::play("P20");
}

// The name is taken by value because ESCRE wants a modifiable string, which a literal cannot
// supply.
void excrement(Gioco& g, std::string person) {
  ESCRE(g.FAME_i, g.PUNTI_i, g.PUNTO_i, g.MANG_i, M.ZTEMP_f, g.APRI_i, g.NN_i, g.FH_i, g.STIT_i, person);
  if (M.SOU_i == 0) SUONERIA(400, 100, -70, 0, 0.3f, 0);
}

void cleaner(Gioco& g, const std::string& words, int16_t colour, const std::string& what) {
  // The same sum as PUNTEGGI makes: 80 with a multiplier of 2 gives 160.
  const auto points = static_cast<int16_t>(80 * g.DOPPIO_i);
  add_capped(g.PUNTI_i, points);
  g.PUNTO_i = points;
  VISPUNTI(words, g.PUNTI_i, colour, 1);
  // The board is cleaned before the redraw, so the window shows the emptied cells.
  PULIZIA(what);
  redraw_window_now(g);
}

}  // namespace

Flow item_effect(Gioco& g) {
  // A reference, not a copy: magic_wine may empty VVV_s during the switch, so v[0] must not be
  // relied on after it.
  const std::string& v = g.VVV_s;
  if (v.size() != 1) return Flow::Go;
  bool message_timer = true;
  switch (v[0]) {
    case '2': rice(g); break;
    case ',':
      staple(g, 20);
      VISPUNTI(" Pasta", g.PUNTI_i, 15, 46);
      break;
    case ')':
      staple(g, 20);
      VISPUNTI(" Latte", g.PUNTI_i, 15, 45);
      add(g.COLESTE_i, 1);
      break;
    case '7': red_rice(g); break;
    case '$':
      staple(g, 40);
      VISPUNTI(" Formaggio", g.PUNTI_i, 15, 42);
      add(g.COLESTE_i, random_whole(1, 2));
      break;
    case '5': fruit_or_vegetables(g, " Frutta", 60); break;
    case '-': fruit_or_vegetables(g, " Verdura", 54); break;
    case '3': fish(g); break;
    case '0': cake(g); break;
    case '+': good_mushroom(g); break;
    case '.': message_timer = mushroom(g); break;
    case '*': moutai(g); break;
    case '(': medicine(g); break;
    case '<': bomb(g); break;
    case '4': magic_wine(g); break;
    case '8':
    case '9': dead_creature(g); break;
    case '/': excrement(g, "mostro"); break;
    case '&': excrement(g, "Vecchio"); break;
    case ':': cleaner(g, "Pulizia totale da tutti gli escrementi del mostro!!!          ", 10, "/"); break;
    case ';': cleaner(g, "Pulizia totale da tutti gli escrementi del vecchio!!!         ", 11, "&"); break;
    case '\'':
      // The box and the poison mushroom leave NN_i alone here, as does a code without an effect.
      surprise_box(g);
      message_timer = false;
      break;
    // Returns the trip's own result at once, so the timer reset below is passed over and an
    // EndPass reaches the pass.
    case 't': return teleport_trip(g);
    default: message_timer = false; break;
  }
  if (message_timer) g.NN_i = 0;
  return Flow::Go;
}

void magic_wine_hidden(Gioco& g) {
  // The items reappear just for a hero who was not yet immune; otherwise OGINV_i stays 1.
  // item_effect was skipped for this pass, so the wine does not score twice.
  wine(g, 20, 18, [](Gioco& game) {
    M.OGINV_i = 0;
    SENSIABILI("Oggetti nuovamente visibili!");
    game.VVV_s = "";
    redraw_window_now(game);
  });
  g.NN_i = 0;
}

}  // namespace bruvio72
