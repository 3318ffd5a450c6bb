// The random item generator of every pass, and the announce of an item that lands inside the
// play window.
#include <cmath>

#include "bruvio35/gioco.h"
#include "platform/pc.h"
#include "shared/play_window.h"

namespace bruvio35 {

namespace {

// An item of the first draw: its board code, the range of columns it may land in and the colour of
// its overview dot. MUZ_i is the index into the table, so the order of the entries matters and
// entry 0 is only a filler.
struct Kind {
  char code;
  int first_column, last_column;
  int dot_colour;
};

// Kinds 1..12 of the first draw; the mushroom's columns depend on the level.
constexpr Kind kKinds[13] = {
    {0, 0, 0, 0},       {'2', 1, 196, 15}, {'3', 1, 196, 11},  {'4', 1, 196, 10}, {'0', 100, 195, 15},
    {'.', 160, 195, 7}, {',', 1, 196, 13}, {'-', 1, 196, 10},  {'+', 1, 136, 2},  {')', 30, 195, 2},
    {'(', 30, 195, 4},  {'*', 1, 196, 12}, {'\'', 1, 196, 12},
};

// The picture is a pointer to a member of PlayPictures, which lets one constant table serve the
// buffers of any game.
struct Announce {
  char code;
  PictureBuffer PlayPictures::*picture;
  int hertz;
};

constexpr Announce kAnnounces[] = {
    {'0', &PlayPictures::TORTA, 4000},    {'2', &PlayPictures::RISO, 4800},   {'3', &PlayPictures::PESCE, 4500},
    {'4', &PlayPictures::BOTTI, 3500},    {'.', &PlayPictures::FUNGO, 3000},  {'6', &PlayPictures::WATER, 2000},
    {'5', &PlayPictures::FRUTTA, 3800},   {',', &PlayPictures::PASTA, 3800},  {'-', &PlayPictures::VERDURA, 3800},
    {'+', &PlayPictures::FUNGOBUO, 3800}, {')', &PlayPictures::PESCE, 4500},  {'(', &PlayPictures::MEDICI, 4500},
    {'*', &PlayPictures::MOUTAI, 4500},   {'\'', &PlayPictures::PACCO, 4500},
};

void announce(Gioco& g) {
  // Kinds 1 to 12, those the first draw places, are announced (the first edition: 1 to 6).
  if (!shared::announce_position(g, g.MUZ_i < 13, g.IN_i, g.HH_i, g.J_i, g.K_i)) return;
  // The code is read from the board, not from the draw: the cell may have been occupied, or a
  // later draw may have moved RMUZ_i and CMUZ_i.
  const std::string& code = shared::cell(g.VAR_s, g.RMUZ_i, g.CMUZ_i);
  if (code.size() != 1) return;
  for (const Announce& a : kAnnounces)
    if (a.code == code[0]) {
      paste(g.pic.*a.picture, g.CUF_i, g.TAR_i);
      if (g.SOU_i == 0) vpc::sound(a.hertz, 0.3);
      return;
    }
}

}  // namespace

void step_generator(Gioco& g) {
  // Of a key that arrives as two characters only the second is kept; no key gives an empty R_s.
  g.R_s = g.X_s.empty() ? std::string() : g.X_s.substr(g.X_s.size() - 1);
  // With UU_i 0 and BEP_i 180 the range is 500, so the values 3 and 4 tested below each come up
  // about once in 500 passes. A higher UU_i narrows the range and makes them more frequent.
  const float range = static_cast<float>(410 - g.UU_i) + static_cast<float>(M.BEP_i) / 2.0f;
  g.WMUZ_i = static_cast<int16_t>(static_cast<int>(std::floor(vpc::rnd() * range)) + 1);
  // With BEP_i 180 the draw runs from 1 to 240, and 12 of those values place an item, one pass in
  // twenty. The fixed 50 lies outside 1 to 12, so nothing is placed while RALOG_i is set.
  g.MUZ_i = g.RALOG_i == 0 ? random_between(1, M.BEP_i + 60) : int16_t{50};
  if (g.MUZ_i >= 1 && g.MUZ_i <= 12) {
    // A copy, so that the wider column range for '0' stays with this draw and the constant table
    // is untouched.
    Kind kind = kKinds[g.MUZ_i];
    if (g.MUZ_i == 5 && g.EXTR_i == 30) kind.first_column = 60;
    g.RMUZ_i = random_between(kind.first_column, kind.last_column);
    g.CMUZ_i = random_between(1, 32);
    if (shared::cell(g.VAR_s, g.RMUZ_i, g.CMUZ_i) == " ") {
      shared::set_cell(g.VAR_s, g.RMUZ_i, g.CMUZ_i, std::string(1, kind.code));
      shared::overview_dot(g.RMUZ_i, g.CMUZ_i, kind.dot_colour);
    }
  }
  if (g.WMUZ_i == 4 && g.RALOG_i == 0) {
    g.RMUZ_i = random_between(1, 190);
    g.CMUZ_i = random_between(1, 32);
    if (shared::cell(g.VAR_s, g.RMUZ_i, g.CMUZ_i) == " ") {
      shared::set_cell(g.VAR_s, g.RMUZ_i, g.CMUZ_i, "5");
      shared::overview_dot(g.RMUZ_i, g.CMUZ_i, 12);
    }
  }
  if (g.WMUZ_i == 3 && g.RALOG_i == 0) {
    g.RMUZ_i = random_between(1, 196);
    g.CMUZ_i = random_between(1, 32);
    const std::string& code = shared::cell(g.VAR_s, g.RMUZ_i, g.CMUZ_i);
    // Unlike the other draws, this one may also replace a '0' or a '2' already lying there.
    if (code == " " || code == "0" || code == "2") {
      shared::set_cell(g.VAR_s, g.RMUZ_i, g.CMUZ_i, "6");
      shared::overview_dot(g.RMUZ_i, g.CMUZ_i, 5);
    }
  }
  announce(g);
}

}  // namespace bruvio35
