// The locals of one game that belong to the bombs.
#pragma once

#include <cstdint>

namespace bruvio72 {

struct BombLocals {
  int16_t POSIXB_i = 0, POSIYB_i = 0;  // corner cell of the next blast, kept between throws
  int16_t MORMOST_i = 0;               // 1: the blast reached the creature
};

}  // namespace bruvio72
