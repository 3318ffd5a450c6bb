// Stand-ins for the title screen and the end-of-game procedures until they are written:
// the title goes straight to the selected board, and a game's end asks nothing.
#include "bruvio72/procedures.h"
#include "platform/pc.h"
#include "shared/small_files.h"

namespace bruvio72 {

void PRESENTA(BlockPictures&, int16_t& GE_i) {
  vpc::randomize(vpc::timer());
  M.FILESCHE_s[1] = "schema";
  for (int n = 2; n <= 8; ++n) M.FILESCHE_s[n] = "schema" + std::to_string(n);
  shared::BoardChoice choice;
  if (vpc::file_exists(shared::kBoardChoiceFile)) choice = shared::read_board_choice();
  M.MAMA_i = vpc::cint(vpc::val(choice.unlocked_s));
  M.SCHEMI_i = vpc::cint(vpc::val(choice.selected_s));
  M.TIMAS_i = choice.TIMAS_i;
  M.SALVATA_i = 0;
  GE_i = 2;
}

void MENUSCHEMI(std::string&, int16_t&, int16_t&) {}
void CONTROSALV(int16_t&, int16_t) {}
void MUSICAINIZIO() {}
void ATTESA() {}
void PARTITE() {}
void SELEZ(int16_t&, ScoreColumn&, ScoreColumn&, int16_t&) {}
void RIGIOCA(int16_t&, std::string&) {}

}  // namespace bruvio72
