// The surprise box: one of twelve outcomes drawn when the hero takes it, each with its points,
// its effect on the hero or on the game, its words on the message line and its sound.
#include "bruvio72/play/generator.h"
#include "bruvio72/play/gioco.h"
#include "bruvio72/play/items.h"
#include "bruvio72/play/sounds.h"
#include "bruvio72/procedures.h"
#include "platform/pc.h"

namespace bruvio72 {

namespace {

// +n points: n times the multiplier.
void score(Gioco& g, int points) {
  auto n = static_cast<int16_t>(points);
  PUNTEGGI(g.PUNTI_i, g.PUNTO_i, n, g.DOPPIO_i);
}

// Row 24 at column c + the length of the points as text.
void print_after_points(const Gioco& g, int c, std::string_view text) {
  print_at(24, c + points_length(g.PUNTI_i), text);
}

// The board coordinates come from the module M and the rest from this play; VVV_s and CONTR_i go
// along as they stand, so a caller that wants the box forgotten resets both first.
void redraw_window(Gioco& g) {
  VISUALIZZA(g.M_i, g.G_i, M.J_i, M.K_i, M.HH_i, M.IN_i, g.TELETR_i, g.RITORNO_i, g.CONTR_i, g.VVV_s, g.IMM_i,
             g.DOPPIO_i);
}

// Outcomes that change the whole window: the box is not counted, the hero drawn again.
void forget_box_and_redraw(Gioco& g) {
  // Both resets come before the redraw because VISUALIZZA is handed VVV_s and CONTR_i.
  g.VVV_s.clear();
  g.CONTR_i = 0;
  redraw_window(g);
}

void drink(Gioco& g) {
  // Entry 0 of the four tables is a filler, so that the draw of 1 to 3 indexes them directly.
  static constexpr const char* kNames[] = {"", "  Whiskey", "  Birra", "  Vino"};
  static constexpr float kWarmth[] = {0, 1.0f, 0.5f, 0.6f};
  static constexpr int16_t kEmpty[] = {0, 6, 2, 3};
  static constexpr int16_t kFull[] = {0, 3, 1, 2};
  g.BIBITA_i = random_whole(1, 3);
  const int b = g.BIBITA_i;
  vpc::color(14);
  print_after_points(g, 8, std::string(kNames[b]) + blanks(45));
  // The warmth is added before the stomach is looked at, so it counts whether the hero has eaten
  // or not.
  M.ZTEST_f += kWarmth[b];
  g.GRADI_i = kEmpty[b];
  g.GRAMANG_i = kFull[b];
  // On an empty stomach the alcohol is doubled or nearly so and the points are lost instead of
  // won: whiskey adds 6 and costs PUCAS_i, against 3 and a gain after a meal.
  if (g.MANG_i == 0) {
    add_capped(g.ALCO_i, g.GRADI_i);
    score(g, -g.PUCAS_i);
    vpc::color(12);
    // The longest name, whiskey, ends at offset 16, so offset 19 leaves it readable; the length of
    // the points is measured again because the score has just changed.
    print_after_points(g, 19, " - fa male bere a digiuno!!         ");
    if (M.SOU_i == 0) SUONERIA(200, 100, -10, 0, 0.4f, 0);
  } else {
    score(g, g.PUCAS_i);
    add_capped(g.ALCO_i, g.GRAMANG_i);
  }
}

void detox(Gioco& g) {
  score(g, g.PUCAS_i);
  vpc::color(14);
  print_after_points(g, 7, "   Disintossicante" + blanks(38));
  // The countdown runs on DISIN_i and includes 0: from an alcohol of 3 it makes four passes,
  // blanking columns 66, 65, 64 and 63 with tones of 95, 80, 65 and 50. At 0 it still makes one
  // pass.
  for (g.DISIN_i = g.ALCO_i; g.DISIN_i >= 0; --g.DISIN_i) {
    if (g.DISIN_i == 0) vpc::color(7);
    VISALC(g.DISIN_i, g.VISA_s, g.MENO_i);
    print_at(13, g.DISIN_i + 63, " ");  // the alcohol gauge shrinks from its end
    tone(15 * g.DISIN_i + 50, 0.6);
  }
  g.ALCO_i = 0;
  // Either sickness or a temperature above 37 brings the full cure; with neither, the temperature
  // stays as it was.
  if (g.AMMA_i > 0 || M.ZTEMP_f > 37.0f) {
    M.ZTEMP_f = 36.4f;
    vpc::color(15);
    print_after_points(g, 26, "- Bruvio guarito da tutto!!                ");
    if (M.SOU_i == 0) SUONERIA(1000, 5000, 300, 0, 0.2f, 0);
    g.AMMA_i = 0;
  }
}

void diarrhoea(Gioco& g) {
  score(g, -g.PUCAS_i);
  // 45 is also the value surprise_box compares with: this outcome cannot be drawn again until the
  // count has moved off it.
  M.DIARREA_i = 45;
  VISPUNTI(" Il " + g.CORPO2_s + " ha la diarrea, mangia riso e gli passerá!!!"_cp, g.PUNTI_i, 12, 9);
  if (M.SOU_i == 0) SUONERIA(600, 480, -10, 0, 0.8f, 1);
  else vpc::play("P20");
}

void hidden_items(Gioco& g) {
  score(g, -50);
  // The flag is raised before the redraw, so that it already holds when the window is drawn.
  M.OGINV_i = 1;
  forget_box_and_redraw(g);
  VISPUNTI(" Oggetti invisibili sino alla prossima immunizzazione!!!", g.PUNTI_i, 12, 9);
  SUONERIA(500, 440, -10, 0, 0.7f, 1);  // heard with the sound off too
}

void energy_drink(Gioco& g) {
  score(g, g.PUCAS_i);
  g.FAME_i = 0;
  VISPUNTI(" Gingseng (bevanda molto energetica!!!)", g.PUNTI_i, 10, 26);
  tone(1000, 0.5);
  tone(2000, 0.5);
}

void fruit(Gioco& g) {
  score(g, -g.PUCAS_i);
  g.FRUTAS_i = random_whole(1, 2);
  // Grapefruit asks for 3 helpings of vegetables and apple for 2; the message below prints this
  // same number.
  g.ASTRIN_i = g.FRUTAS_i == 1 ? 3 : 2;
  g.STIT_i = 0;
  vpc::color(14);
  print_after_points(g, 8, g.FRUTAS_i == 1 ? "  Pompelmo " : "  Mela ");
  vpc::color(12);
  vpc::print("(per andare in bagno mangia");
  vpc::print_number(g.ASTRIN_i);
  vpc::print("volte ortaggi!)           ");
  if (M.SOU_i == 0) SUONETTO(400, 370, 4, 0.3f);
}

void prunes(Gioco& g) {
  score(g, 50);
  add_capped(g.MANG_i, 1);
  // Hunger is set, not added to, so this can raise or lower it.
  g.FAME_i = 250;
  // The reverse of fruit(): nothing left to eat and STIT_i at 1, whatever an earlier fruit had
  // asked for.
  g.ASTRIN_i = 0;
  g.STIT_i = 1;
  vpc::color(13);
  print_after_points(g, 8, "  Prugne ");
  vpc::color(14);
  vpc::print("(contro ogni livello di stitichezza!!!)       ");
  tone(3000, 0.6);
  tone(2000, 0.6);
}

void invisible_creature(Gioco& g) {
  add_capped(g.PUNTI_i, -50);  // not doubled away from home
  // With score() bypassed, PUNTO_i has to be written by hand beside the total.
  g.PUNTO_i = -50;
  g.INVISI_i = 1;
  vpc::color(12);
  print_after_points(g, 5, "  Il " + g.CORPO2_s + " è diventato invisibile!"_cp);
  vpc::color(14);
  vpc::print(" (rendilo visibile immunizzandoti)");
  if (M.SOU_i == 0) SUONETTO(2000, 1000, 4, 0.6f);
}

void streets_lifted(Gioco& g) {
  score(g, 50);
  M.MULTA_i = 1;
  forget_box_and_redraw(g);  // counts as the first of the 20 redraws
  VISPUNTI("Puoi passare dai sensi unici per 20 quadri!!", g.PUNTI_i, 10, 1);
  if (M.SOU_i == 0) SUONERIA(1000, 1500, 100, 1, 0.5f, 1);
  else vpc::play("P10");
}

void streets_closed(Gioco& g) {
  score(g, -50);
  // Under rule 2 picture_index turns all four one-way signs into picture 45, so the rule is set
  // before the redraw.
  M.MULTA_i = 2;
  forget_box_and_redraw(g);
  VISPUNTI("I sensi unici diventano sensi vietati!! (immunizzati di nuovo!)", g.PUNTI_i, 12, 1);
  if (M.SOU_i == 0) SUONERIA(1500, 1000, -100, 1, 0.5f, 1);
  else vpc::play("P10");
}

void clean_excrement(Gioco& g) {
  score(g, 100);
  // The characters are cell codes from kCellLookup, here the two excrement pictures; the board is
  // changed first and redrawn after.
  PULIZIA("/&");
  redraw_window(g);
  VISPUNTI("Pulizia totale da tutti gli escrementi!!!               ", g.PUNTI_i, 10, 1);
}

void clean_items(Gioco& g) {
  score(g, 50);
  // The codes '/' and '&' are left out, as they belong to clean_excrement, and so is '5', the
  // fruit.
  PULIZIA("+0234(.-$,*'t<7)");
  redraw_window(g);
  VISPUNTI("Oggetti eliminati, tranne bagno, frutta, aspiratori ed escrementi!!!", g.PUNTI_i, 12, 1);
}

}  // namespace

void surprise_box(Gioco& g) {
  do {
    g.SORPRE_i = random_whole(1, 12);
    // Either changed rule bars both street outcomes, so a box can neither renew nor reverse it.
    const bool streets_busy = (M.MULTA_i == 1 || M.MULTA_i == 2) && (g.SORPRE_i == 9 || g.SORPRE_i == 10);
    const bool already_ill = M.DIARREA_i == 45 && g.SORPRE_i == 3;
    // At worst outcomes 3, 9 and 10 are barred together, which leaves nine to draw from, so the
    // loop can end.
    g.USCITA_i = streets_busy || already_ill ? 1 : 0;
  } while (g.USCITA_i == 1);

  switch (g.SORPRE_i) {
    case 1: drink(g); break;
    case 2: detox(g); break;
    case 3: diarrhoea(g); return;  // leaves the message timer running
    case 4: hidden_items(g); break;
    case 5: energy_drink(g); break;
    case 6: fruit(g); break;
    case 7: prunes(g); break;
    case 8: invisible_creature(g); break;
    case 9: streets_lifted(g); break;
    case 10: streets_closed(g); break;
    case 11: clean_excrement(g); break;
    default: clean_items(g); break;
  }
  // Reached after every outcome except 3, which returns early; a step added here would not run for
  // that one.
  g.NN_i = 0;
}

}  // namespace bruvio72
