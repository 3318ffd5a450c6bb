// The hero's needs: hunger and energy, the item count, cholesterol, alcohol and stomach gauges,
// the temperature drift with its readings, the message-line timers, the points line, the
// birthday tune and the unlock of the next board, the deaths of the needs; and the panel's
// caption, weight and alcohol.
#include <cmath>

#include "bruvio72/play/generator.h"
#include "bruvio72/play/gioco.h"
#include "bruvio72/play/items.h"
#include "bruvio72/play/sounds.h"
#include "bruvio72/procedures.h"
#include "platform/pc.h"

namespace bruvio72 {

namespace {

// Runs the hero's body on two steps a pass. step_needs adds hunger, counts the item left in VVV_s,
// redraws the gauges and then tests the limits, while step_points prints the points and empties
// VVV_s, so it has to come after step_needs. temperature_drift moves the two temperatures on which
// some of the deaths depend. A death plays its whole animation before it returns Flow::Leave
// through game_over, and the caller must then stop the game. VISPESO, VISALC and CCORPO supply
// texts for the panel.
const std::string kBlock = "\xDB";  // the full block of the gauges

// The sum is cut back to 16 bits with no cap, so callers must keep the value in range themselves.
void add(int16_t& need, int delta) { need = static_cast<int16_t>(need + delta); }

void item_counted(Gioco& g) {
  // A restored game also comes through here without a new item: taking one off now cancels the one
  // added below, so OGGET_i is only reprinted.
  if (M.SALVATA_i == 1) add(g.OGGET_i, -1);
  M.SALVATA_i = 0;
  vpc::color(14);
  if (g.INVISI_i == 1 && g.IMM_i == 1 && g.BLUC_i == 0 && (g.VVV_s == "4" || g.SORPRE_i == 4)) {
    // The column follows the width of the points, so the text lands behind "Punti" and its number:
    // for 50 points the string is " 50", three characters, which gives column 12.
    print_at(24, 9 + static_cast<int>(vpc::str(g.PUNTO_i).size()), g.CORPO_s + " di nuovo visibile!" + blanks(41));
    for (int S = 500; S <= 1000; S += 100) {
      vpc::sound(S + 1000, 0.5);
      vpc::sound(S + 1700, 0.5);
    }
    g.INVISI_i = 0;
  }
  add(g.OGGET_i, 1);
  add(M.CONTOG_i, -1);
  vpc::locate(21, 72);
  vpc::print_number(g.OGGET_i);
  if (g.COLESTE_i < 0) g.COLESTE_i = 0;
  // CHIUDI_i makes the warning appear once. step_points tests the same flag for the unlock
  // message, so while it is 1 neither of them is shown.
  if (g.COLESTE_i > 5 && M.CHIUDI_i == 0) {
    vpc::color(12);
    M.CHIUDI_i = 1;
    print_at(24, 25, "Colesterolo alto, mangia pesce buono o riso rosso!!    ");
    tone(200, 1);
  }
  if (g.COLESTE_i > 0) {
    // The space after each block wipes the one beyond it, so the bar also shrinks by one. A value
    // of 6 fills columns 63 to 68, the last in colour 12, and clears column 69.
    for (int B = 1; B <= g.COLESTE_i; ++B) {
      vpc::color(B > 5 ? 12 : 6);
      print_at(9, B + 62, kBlock + " ");
    }
  } else {
    print_at(9, 63, " ");
  }
}

void alcohol_gauge(Gioco& g) {
  if (g.ALCO_i <= 0) return;
  // Blocks 0 to 10 are colour 4, 11 to 13 colour 2 and 14 colour 12, which shows only at the
  // deadly value of 15.
  for (int A = 0; A <= g.ALCO_i - 1; ++A) {
    int colour = 4;
    if (A > 10) colour = 2;
    if (A > 13) colour = 12;
    vpc::color(colour);
    print_at(13, A + 63, kBlock);
  }
  print_at(13, g.ALCO_i + 63, " ");
  VISALC(g.ALCO_i, g.VISA_s, g.MENO_i);
}

void stomach_gauge(Gioco& g) {
  if (g.MANG_i <= 0) return;
  // The loop includes MANG_i itself, so there is one block more than its value: 15 fills columns
  // 43 to 58. That is why the clearing space below is left out at 15.
  for (int F = 0; F <= g.MANG_i; ++F) {
    int colour = g.STIT_i == 1 ? 5 : 7;
    if (g.ASTRIN_i > 1) colour = 8;
    if (F > 10) colour = 2;
    if (F > 13) colour = 12;
    vpc::color(colour);
    print_at(13, F + 43, kBlock);
  }
  if (g.MANG_i < 15) print_at(13, g.MANG_i + 44, " ");
  VISPESO(g.MANG_i, g.PESO_s);
  g.HG_i = static_cast<int16_t>(g.MANG_i + 43);
}

}  // namespace

std::string temperature_reading(float degrees, bool outside) {
  const std::string form = vpc::str(degrees).substr(1);
  std::string reading;
  if (form.find('.') != std::string::npos) {
    const std::size_t N = outside && degrees < 10.0f ? 3 : 4;
    reading = form.substr(0, N) + "\xF8 ";
  } else {
    reading = form.substr(0, 2) + ".0\xF8";
  }
  if (outside && degrees > 0.0f && degrees < 1.0f) reading = "0" + reading;
  return reading;
}

void temperature_drift(Gioco& g) {
  // One draw serves both temperatures: 1 and 2 move the body, 3 and 4 the outside, so a pass
  // changes at most one of them, by 0.1.
  g.MUZTEMP_i = random_whole(1, 1000);
  g.ZCO_f = M.ZTEMP_f;
  if (g.MUZTEMP_i == 1) {
    M.ZTEMP_f -= 0.1f;
    if (M.ZTEMP_f < 36.4f) M.ZTEMP_f = 36.4f;
  }
  if (g.MUZTEMP_i == 2) M.ZTEMP_f += 0.1f;
  int colour = 15;
  if (M.ZTEMP_f > 36.9f) colour = 13;
  if (M.ZTEMP_f > 39.1f) colour = 12;
  vpc::color(colour);
  g.ZTE_s = temperature_reading(M.ZTEMP_f, false);
  // APRI_i forces the first drawing: 0 prints the body reading and sets 1, which in turn forces
  // the outside reading and sets 2. A later body change sets it back to 1, so both are printed
  // again.
  if (M.ZTEMP_f != g.ZCO_f || g.APRI_i == 0) {
    print_at(11, 79, " ");
    print_at(11, 75, g.ZTE_s);
    print_at(9, 73, blanks(6));
    g.APRI_i = 1;
    const int whole = static_cast<int>(std::floor(M.ZTEMP_f));
    // One block for each whole degree from 36: 38.7 fills columns 73 to 75. The six blanks printed
    // before clear a longer bar.
    for (int D = 36; D <= whole; ++D) {
      vpc::color(D == 36 ? 2 : D <= 39 ? 4 : 12);
      print_at(9, D + 37, kBlock);
    }
  }
  if (M.SCHEMI_i > 5) {
    g.ZCO2_f = M.ZTEST_f;
    if (g.MUZTEMP_i == 3) M.ZTEST_f -= 0.1f;
    if (g.MUZTEMP_i == 4) M.ZTEST_f += 0.1f;
    vpc::color(M.ZTEST_f < 10.0f || M.ZTEST_f > 39.9f ? 12 : 15);
    g.ZTE2_s = temperature_reading(M.ZTEST_f, true);
    if (M.ZTEST_f != g.ZCO2_f || g.APRI_i == 1) {
      print_at(15, 79, " ");
      print_at(15, 75, g.ZTE2_s);
      g.APRI_i = 2;
    }
  }
}

// The deaths of the needs check: each an animation on the hero's place, then the game ends.
namespace {

Flow game_over() {
  M.RESE_i = 0;
  REGSCHEMI();
  return Flow::Leave;
}

// These five limits are repeated in the last test of step_needs and must change together with it.
// If only that test were widened, other_deaths could run with CASO_i at 0 and ask for pictures
// with empty names.
bool heat(const Gioco&) { return M.ZTEST_f >= 49.9f; }
bool cold(const Gioco&) { return M.ZTEST_f <= 0.0f; }
bool fever(const Gioco&) { return M.ZTEMP_f >= 40.2f; }
bool infarction(const Gioco& g) { return g.COLESTE_i >= 8; }
bool indigestion(const Gioco& g) { return g.MANG_i >= 13; }

struct PicturePair {
  const char* normal;
  const char* immune;
};
// By CASO_i: fever or heat, indigestion or infarction, cold.
constexpr PicturePair kFirstPair[4] = {
    {"", ""}, {"febbr2.grh", "febr2im.grh"}, {"indi2.grh", "indi2imm.grh"}, {"fred2.grh", "fred2im.grh"}};
constexpr PicturePair kSecondPair[4] = {
    {"", ""}, {"febbr.grh", "febrim.grh"}, {"indig.grh", "indigim.grh"}, {"fred.grh", "fredim.grh"}};

void pair(const Gioco& g, const PicturePair& p) { hero_picture(g, p.normal, p.immune); }

// The tests run in order, and a cause that has printed its text resets the value behind a later
// one, so that a second message does not cover it. FGO_i becomes 2 once a cause other than the
// stomach is named.
void death_words(Gioco& g) {
  vpc::color(14);
  if (cold(g)) {
    print_at(24, 1, "         Morto di Freddo!!" + blanks(49));
    vpc::color(12);
    const std::string form = vpc::str(M.ZTEST_f);
    print_at(15, 75, form.substr(0, form.size() - 1).substr(0, 4) + "\xF8");
    g.FGO_i = 2;
    // At 20 degrees fever is false, both in the test below and in the cycles that follow.
    M.ZTEMP_f = 20.0f;
  }
  if (heat(g)) {
    print_at(24, 1, "         Morto di caldo!!" + blanks(50));
    g.FGO_i = 2;
    M.ZTEMP_f = 20.0f;
  }
  if (fever(g)) {
    print_at(24, 1, "           Febbre Alta!!!" + blanks(50));
    g.FGO_i = 2;
    g.COLESTE_i = 0;
  }
  if (infarction(g)) {
    g.FGO_i = 2;
    print_at(24, 1, "                Infarto!!!" + blanks(52));
  }
  if (g.FGO_i == 0) print_at(24, 1, "           Indigestione!!!" + blanks(52));
  if (g.FGO_i == 1) {
    g.HD_i = 0;
    vpc::color(2);
    print_at(24, 28, " Fungo Velenoso!!!" + blanks(35));
  }
  // Set by touch_hooks when the hero touches a green wall. The text starts at column 28, just
  // behind "Indigestione!!!", and a poisonous mushroom clears HD_i above so that its own words
  // stay.
  if (g.HD_i == 1) {
    vpc::color(2);
    print_at(24, 28, "muro verde!!!" + blanks(40));
  }
}

Flow death_by_drink(Gioco& g) {
  for (int cycle = 1; cycle <= 6; ++cycle) {
    hero_picture(g, "ubri.grh", "ubriim.grh");
    tune("L40O1agf", "P20");
    print_at(24, 1, "    il bruvio ha bevuto troppo!!!                    ");
    vpc::play("P40");
    hero_picture(g, "ubri2.grh", "ubri2imm.grh");
    tune("cdb", "P20");
    print_at(24, 1, blanks(80));
    vpc::play("P40");
  }
  return game_over();
}

Flow death_by_starvation(Gioco& g) {
  vpc::color(10);
  for (int cycle = 1; cycle <= 6; ++cycle) {
    hero_picture(g, "mof.grh", "mofimm.grh");
    tune("L40O1agf", "P20");
    print_at(24, 9, blanks(23));
    vpc::play("P40");
    hero_picture(g, "mof2.grh", "mof2imm.grh");
    tune("cdb", "P20");
    if (g.AMMA_i == 0) print_at(24, 1, "              Affamato!!!" + blanks(53));
    else print_at(24, 1, "         Affamato e malato!!!" + blanks(46));
    vpc::play("P40");
  }
  return game_over();
}

// CASO_i is fixed before the loop because the cycles change the values the tests read. With
// several causes the last assignment wins: a full stomach with fever gives 2, and cold beats both.
Flow other_deaths(Gioco& g) {
  if (fever(g) || heat(g)) g.CASO_i = 1;
  if (indigestion(g) || infarction(g)) g.CASO_i = 2;
  if (cold(g)) g.CASO_i = 3;
  for (int cycle = 1; cycle <= 8; ++cycle) {
    pair(g, kFirstPair[g.CASO_i]);
    if (M.SOU_i == 0) {
      if (indigestion(g)) vpc::play("O1L30fec");
      if (infarction(g) || heat(g) || cold(g)) vpc::play("O1L30abc");
      if (fever(g)) vpc::play("O1L20ac");
    } else {
      vpc::play("P10");
    }
    print_at(24, 10, blanks(50));
    vpc::play("P55");
    pair(g, kSecondPair[g.CASO_i]);
    if (indigestion(g)) {
      g.COLESTE_i = 0;
      M.ZTEST_f = 20.0f;
      M.ZTEMP_f = 20.0f;
      tune("O0bab");
    }
    if (M.SOU_i == 0) {
      if (infarction(g) || heat(g) || cold(g)) vpc::play("O0cac");
      if (fever(g)) vpc::play("O0ag");
    } else {
      vpc::play("P10");
    }
    death_words(g);
    vpc::play("P55");
  }
  return game_over();
}

}  // namespace

Flow step_needs(Gioco& g) {
  // A blocked move adds no hunger. Sickness speeds it up: at AMMA_i 0 a pass adds 1 and starvation
  // takes 1500 passes, at 2 it adds 3 and takes 500.
  if (g.BLOC_i == 0) {
    g.MALE_i = static_cast<int16_t>(g.AMMA_i + 1);
    add(g.FAME_i, g.MALE_i);
  }

  g.DISPOLD_i = g.DISP_i;
  // Hunger 730 gives 7.7, shown as 8 blocks and 80 Cal. BARRA has 16 cells here and fails on more,
  // so hunger must not go far below zero: -200 would give 17.
  g.DISP_i = vpc::cint((1500.0 - g.FAME_i) / 100.0);
  vpc::color(g.AMMA_i == 1 ? 7 : g.AMMA_i > 1 ? 8 : 12);
  if (g.DISP_i < 0) g.DISP_i = 0;
  if (g.DISP_i != g.DISPOLD_i) BARRA(9, 43, g.DISP_i, 16);
  print_at(11, 51, vpc::str(10 * g.DISP_i).substr(1) + " Cal. ");

  // The list holds 23 characters and 24 means none of them, so a new counted item also changes the
  // 24 tested here and in step_points.
  INSTRINGA("&/02345689*(+-,'.$<:;7)", g.VVV_s, g.VERO_i);
  if (g.VERO_i < 24 || M.SALVATA_i == 1) item_counted(g);

  if (g.ALCO_i > 15) g.ALCO_i = 15;
  alcohol_gauge(g);
  // Tested after the gauge is drawn, so the full bar is on screen during the death.
  if (g.ALCO_i == 15) return death_by_drink(g);

  if (g.MANG_i > 15) g.MANG_i = 15;
  if (g.ASTRIN_i < 0) g.ASTRIN_i = 0;
  stomach_gauge(g);

  if (g.FAME_i >= 1500) return death_by_starvation(g);

  // FH_i starts at 40, already past 30, so the line is wiped only after something has set the
  // timer back.
  add_capped(g.FH_i, 1);
  if (g.FH_i == 30) print_at(24, 1, blanks(80));

  if (g.MANG_i >= 13 || g.COLESTE_i >= 8 || M.ZTEMP_f >= 40.2f || M.ZTEST_f >= 49.9f || M.ZTEST_f <= 0.0f)
    return other_deaths(g);
  return Flow::Go;
}

void step_points(Gioco& g) {
  add_capped(g.NN_i, 1);
  // Emptied on each pass, or step_needs would count the same item again on the next one.
  g.VVV_s = "";
  if (g.NN_i < 30) {
    vpc::color(14);
    // CONTR_i is 0 after build_play_screen until the first VISUALIZZA, so the total can also be
    // printed on a fresh panel with no item taken.
    if (g.VERO_i < 24 || g.CONTR_i == 0) {
      if (g.VERO_i < 24) {
        print_at(24, 2, "Punti");
        vpc::print_number(g.PUNTO_i);
      }
      vpc::locate(21, 62);
      vpc::print_number(g.PUNTI_i);
    }
    if (g.COMPLE_i == 1) {
      tune("O2L10cP50cL5dL5cfL5eP7L10cP50cL5dL5cgL5f", "P60");
      g.COMPLE_i = 0;
    }
    // Only the highest open board opens the next: with MAMA_i at 3, board 3 opens 4 and board 2
    // opens nothing. MAMA_i is raised before REGSCHEMI is called.
    if (g.PUNTI_i >= 1000 && M.CHIUDI_i == 0 && M.MAMA_i == M.SCHEMI_i && M.MAMA_i < 8) {
      M.CHIUDI_i = 1;
      add(M.MAMA_i, 1);
      vpc::color(15);
      print_at(24, 60, "Schema");
      vpc::print_number(M.MAMA_i);
      vpc::print("sbloccato!");
      SUONETTO(3000, 2000, 3, 1);
      REGSCHEMI();
    }
  } else if (g.GOL_i == 0 && g.CUNTA_i == 0 && g.COUNTE_i == 0) {
    print_at(24, 1, blanks(79));
  }
}

void CCORPO(int16_t& VC_i, std::string& CORPO_s, std::string& CORPO2_s) {
  if (VC_i == 1) {
    CORPO_s = "Mostro:";
    CORPO2_s = "Mostro";
  } else {
    CORPO_s = "Vecchio:";
    CORPO2_s = "Vecchio";
  }
}

void VISPESO(int16_t& MANG_i, std::string& PESO_s) {
  // The first character, the place of the sign, is dropped and three are kept: a stomach of 10
  // gives 1.428571 and prints "1.4".
  PESO_s = vpc::str(static_cast<float>(MANG_i) / 7.0f).substr(1, 3);
  print_at(15, 55, PESO_s + " kg  ");
}

void VISALC(int16_t& ALCO_i, std::string& VISA_s, int16_t& MENO_i) {
  VISA_s = vpc::str(ALCO_i * 5).substr(1);
  // MENO_i must match the column where build_play_screen put "0%": 73, or 67 on boards 6 to 8. An
  // ALCO_i of 14 prints "70% ".
  print_at(15, 73 - MENO_i, VISA_s + "% ");
}

}  // namespace bruvio72
