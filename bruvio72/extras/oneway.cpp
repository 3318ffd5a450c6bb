// One-way and no-entry streets: the signs beside a street cancel the move keys they forbid.
// The sign above the hero rules his horizontal keys, the sign to his right his vertical ones.
#include "bruvio72/files/board.h"
#include "bruvio72/play/gioco.h"
#include "bruvio72/play/items.h"
#include "bruvio72/procedures.h"
#include "platform/pc.h"

namespace bruvio72 {

namespace {

const std::string& sign_above(int16_t KK_i, int16_t JJ_i) { return cell(M.VAR_s, JJ_i, KK_i - 1); }
const std::string& sign_right(int16_t KK_i, int16_t JJ_i) { return cell(M.VAR_s, JJ_i + 1, KK_i); }

}  // namespace

void step_one_way(Gioco& g) {
  if (M.MULTA_i == 0) SENSIUNICI(M.KK_i, M.JJ_i, g.R_s);
  M.SBLOCCA_i = 0;
  if (M.MULTA_i == 2) PRECONTR(g.R_s);
  if (M.MULTA_i == 2 && M.SBLOCCA_i == 0) SENSIVIETATI(M.KK_i, M.JJ_i, g.R_s);
}

void SENSIUNICI(int16_t& KK_i, int16_t& JJ_i, std::string& R_s) {
  const std::string& above = sign_above(KK_i, JJ_i);
  const std::string& right = sign_right(KK_i, JJ_i);
  if (above == "D" && R_s == "K") R_s.clear();
  if (above == "L" && R_s == "M") R_s.clear();
  if (right == "Y" && R_s == "P") R_s.clear();
  if (right == "X" && R_s == "H") R_s.clear();
}

void SENSIVIETATI(int16_t& KK_i, int16_t& JJ_i, std::string& R_s) {
  struct Test {
    bool above;  // the sign above the hero, else the one to his right
    const char* sign;
    const char* key;
  };
  static constexpr Test kTests[] = {
      {true, "D", "K"}, {true, "L", "M"}, {false, "Y", "P"}, {false, "X", "H"},
      {true, "D", "M"}, {true, "L", "K"}, {false, "Y", "H"}, {false, "X", "P"},
  };
  for (const Test& t : kTests) {
    const std::string& sign = t.above ? sign_above(KK_i, JJ_i) : sign_right(KK_i, JJ_i);
    if (sign == t.sign && R_s == t.key) {
      M.COR_s = R_s;
      R_s.clear();
    }
  }
}

void PRECONTR(std::string& R_s) {
  static constexpr const char* kReverse[][2] = {{"M", "K"}, {"K", "M"}, {"P", "H"}, {"H", "P"}};
  for (const auto& pair : kReverse) {
    if (M.COR_s == pair[0] && R_s == pair[1]) {
      M.COR_s = R_s;
      M.SBLOCCA_i = 1;
    }
  }
}

void SENSIABILI(const std::string& FRASE_s) {
  print_at(24, 8, blanks(71));
  print_at(24, 10, "   " + FRASE_s);
  M.MULTA_i = 0;
  M.CONTAMU_i = 0;
  if (M.SOU_i == 0) {
    for (int n = 0; n < 8; ++n) {
      vpc::sound(1400, 0.9);
      vpc::sound(2000, 0.9);
      vpc::play("P60");
    }
  } else {
    vpc::play("P10");
  }
  print_at(24, 13, blanks(static_cast<int>(FRASE_s.size())));
}

}  // namespace bruvio72
