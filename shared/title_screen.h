// Pieces of the title screen that the first edition and edition 3.5 draw alike: the block
// pictures of the animation and the level box.
#pragma once

#include <array>
#include <string>

namespace shared {

// Rows of the title's block pictures: [row 0..16][picture set 0..2]; rows 3..16 and sets 1..2 used.
using BlockRows = std::array<std::array<std::string, 3>, 17>;

// Records 3 to 16 of "topo.mtx" and "b2.mtx" (TOPO sets 1, 2) and of "dto2.mtx" and "bbo2.mtx"
// (DTO sets 1, 2); a missing file is created empty and reads as zeros.
void read_block_pictures(BlockRows& TOPO_s, BlockRows& DTO_s);
// The brown level box with "Principiante" and "Esperto", their initials in white.
void level_choice_box();

}  // namespace shared
