// The pixels of the play window's wall cells, to tell whether anything drew over a wall.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/pc.h"

namespace shared::testing {

// The pixels of the cells of window columns 1-7 and rows 1 to `rows` that `is_wall(column,
// row)` names, cell by cell.
template <typename IsWall>
std::vector<int> wall_pixels(int rows, IsWall is_wall) {
  std::vector<int> pixels;
  for (int row = 1; row <= rows; ++row)
    for (int column = 1; column <= 7; ++column) {
      if (!is_wall(column, row)) continue;
      for (int y = 16 * (row - 1); y < 16 * row; ++y)
        for (int x = 15 + 40 * (column - 1); x < 15 + 40 * column; ++x) pixels.push_back(vpc::point(x, y));
    }
  return pixels;
}

// How many of the pixels differ.
inline int changed(const std::vector<int>& before, const std::vector<int>& after) {
  int n = 0;
  for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) n += before[i] != after[i];
  return n;
}

}  // namespace shared::testing
