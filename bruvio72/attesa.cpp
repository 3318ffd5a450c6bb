// The key legend: the title screen scrolls away, the board's picture and the play keys stay
// on the screen while the board loads.
#include "bruvio72/front_rules.h"
#include "bruvio72/procedures.h"
#include "platform/pc.h"
#include "shared/text_screen.h"

namespace bruvio72 {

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
