// A whole random number from low to high: INT(RND * (high - low + 1)) + low.
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/pc.h"

namespace shared {

inline int16_t random_whole(int low, int high) {
  return static_cast<int16_t>(static_cast<int>(std::floor(vpc::rnd() * static_cast<float>(high - low + 1))) + low);
}

}  // namespace shared
