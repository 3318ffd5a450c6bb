/*
 * Loads the title's block pictures from four record files and draws the level box, whose text is
 * printed in the colour set just before it.
 */
#include "shared/title_screen.h"

#include "platform/pc.h"
#include "shared/picture_format.h"
#include "shared/text_screen.h"

namespace shared {

void read_block_pictures(BlockRows& TOPO_s, BlockRows& DTO_s) {
  vpc::RecordFile topo("topo.mtx", kBlockRecordBytes);
  vpc::RecordFile dto2("dto2.mtx", kBlockRecordBytes);
  vpc::RecordFile b2("b2.mtx", kBlockRecordBytes);
  vpc::RecordFile bbo2("bbo2.mtx", kBlockRecordBytes);
  // The record number is also the row index, so the rows below the first stay untouched, as does
  // set 0.
  for (int r = kBlockFirstRow; r <= kBlockLastRow; ++r) {
    const auto row = static_cast<std::size_t>(r);
    TOPO_s[row][1] = topo.get(r);
    DTO_s[row][1] = dto2.get(r);
    TOPO_s[row][2] = b2.get(r);
    DTO_s[row][2] = bbo2.get(r);
  }
}

void level_choice_box() {
  vpc::color(6);
  print_at(18, 51, "\xdb" + std::string(16, '\xdf') + "\xdb");
  for (int row = 19; row <= 21; ++row) print_at(row, 51, "\xdb" + std::string(16, ' ') + "\xdb");
  print_at(22, 51, "\xdb" + std::string(16, '\xdc') + "\xdb");
  vpc::color(12);
  print_at(19, 55, "rincipiante");
  print_at(21, 55, "sperto");
  // The initials go in column 54, just left of the words begun at 55. White remains the current
  // colour afterwards.
  vpc::color(15);
  print_at(19, 54, "P");
  print_at(21, 54, "E");
}

}  // namespace shared
