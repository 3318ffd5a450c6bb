// The key legend: the title screen scrolls away, the board's picture and the play keys stay
// on the screen while the board loads.
#include "bruvio72/front/rules.h"
#include "bruvio72/procedures.h"
#include "platform/pc.h"
#include "platform/screen/cp437.h"
#include "shared/text_screen.h"

namespace bruvio72 {

// The key legend's lines: texts in yellow, then the keys in light red over the blank in front
// of each text. Boards 4 to 8 have bombs, so their legend has the bomb line and its Enter
// sign moves right.
std::vector<LegendItem> legend_items(int16_t SCHEMI_i) {
  const bool bombs = SCHEMI_i > 3;
  const int E = bombs ? 19 : 0;
  constexpr int kText = 14;
  constexpr int kKey = 12;
  const std::string enter_sign{'\x11', static_cast<char>(217)};
  const std::string arrows{'\x18', '\x19', '\x1b', '\x1a'};

  std::vector<LegendItem> items;
  if (bombs) items.push_back({9, 15, kText, " =Quantità bombe        =tira bombe"_cp});
  items.push_back({9, 34 + E, kText, " =Colore cornici"});
  items.push_back({11, 23, kText, "=Oggetti presenti"});
  items.push_back({11, 46, kText, "=Movimento Bruvio"});
  items.push_back({13, 35, kText, "=escludi audio"});
  items.push_back({15, 35, kText, "=attiva audio"});
  items.push_back({17, 35, kText, "=Salva Partita"});
  items.push_back({19, 35, kText, "=Reset Gioco"});
  items.push_back({21, 37, kText, "=DOS"});

  if (bombs) {
    items.push_back({9, 15, kKey, "B"});
    items.push_back({9, 33, kKey, "Spazio"});
  }
  items.push_back({9, 33 + E, kKey, enter_sign});
  items.push_back({11, 22, kKey, "N"});
  items.push_back({11, 42, kKey, arrows});
  items.push_back({13, 34, kKey, "E"});
  items.push_back({15, 34, kKey, "A"});
  items.push_back({17, 34, kKey, "S"});
  items.push_back({19, 34, kKey, "R"});
  items.push_back({21, 34, kKey, "Esc"});
  return items;
}

void ATTESA() {
  shared::scroll_up(24);
  vpc::screen(vpc::Mode::Ega640);
  vpc::color(15);
  vpc::locate(2, 36);
  vpc::print("Schema");
  vpc::print_number(M.SCHEMI_i);
  if (M.SCHEMI_i < 0 || M.SCHEMI_i > 8) vpc::fail(vpc::msg::kSubscriptOutOfRange);
  VISGRAF(120, 20, 7000, 1, M.FILESCHE_s[static_cast<std::size_t>(M.SCHEMI_i)] + "c.grh");
  for (const LegendItem& item : legend_items(M.SCHEMI_i)) {
    vpc::color(item.colour);
    vpc::locate(item.row, item.column);
    vpc::print(item.text);
  }
  vpc::color(15);
  if (M.BEP2_i == 0) {
    vpc::locate(23, 32);
    vpc::print("Attendere prego...");
  }
}

}  // namespace bruvio72
