/*
 * Plays the closing animations of the game: each death runs a fixed number of cycles that
 * alternate two hero pictures, short tunes and a caption on row 24. The temperatures are read from
 * the shared M, the other causes from the game's own g. other_deaths picks one picture set before
 * its loop but tests the causes again in every cycle, while handling one cause resets the values
 * behind others. All three deaths end through game_over, whose Flow::Leave tells the caller to
 * stop.
 */
#include "bruvio72/needs_deaths.h"

#include "bruvio72/items.h"
#include "bruvio72/procedures.h"
#include "bruvio72/sounds.h"
#include "platform/pc.h"

namespace bruvio72 {

namespace {

Flow game_over() {
  M.RESE_i = 0;
  REGSCHEMI();
  return Flow::Leave;
}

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
// Same order as kFirstPair: both tables are read with one CASO_i in a cycle, so a cause must keep
// the same index in each.
constexpr PicturePair kSecondPair[4] = {
    {"", ""}, {"febbr.grh", "febrim.grh"}, {"indig.grh", "indigim.grh"}, {"fred.grh", "fredim.grh"}};

void pair(const Gioco& g, const PicturePair& p) { hero_picture(g, p.normal, p.immune); }

// The order decides which words stay. With ZTEST_f 50, ZTEMP_f 41 and COLESTE_i 9, the heat branch
// sets ZTEMP_f to 20, so fever is skipped, and the infarction words then overwrite the heat words
// on the same row.
void death_words(Gioco& g) {
  vpc::color(14);
  if (cold(g)) {
    print_at(24, 1, "         Morto di Freddo!!" + blanks(49));
    vpc::color(12);
    const std::string form = vpc::str(M.ZTEST_f);
    // Drops the last character, then keeps at most four: "-1.25" becomes "-1.2", followed by the
    // degree sign of code page 437.
    print_at(15, 75, form.substr(0, form.size() - 1).substr(0, 4) + "\xF8");
    g.FGO_i = 2;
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
  // FGO_i is still 0 when no branch above and no mushroom has set it, which leaves indigestion.
  if (g.FGO_i == 0) print_at(24, 1, "           Indigestione!!!" + blanks(52));
  if (g.FGO_i == 1) {
    g.HD_i = 0;
    vpc::color(2);
    print_at(24, 28, " Fungo Velenoso!!!" + blanks(35));
  }
  if (g.HD_i == 1) {
    vpc::color(2);
    print_at(24, 28, "muro verde!!!" + blanks(40));
  }
}

}  // namespace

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
    // Clears columns 9 to 31, enough for the letters of both captions: 15 to 25 and 10 to 29.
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
    // Indigestion takes over from the other causes: after these resets the sound tests below and
    // death_words no longer find heat, cold, fever or infarction.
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

}  // namespace bruvio72
