// Where a teleport puts the hero on each board that has them, as the game holds it.
#pragma once

namespace assets_test {

// board, window origin row and column, cell column and row, hero pixel x and y
struct Destination {
  int board, hh, in, column, row, j, k;
};
inline constexpr Destination kDestinations[] = {{4, 0, 84, 87, 9, 96, 128},
                                                {5, 11, 140, 142, 15, 56, 48},
                                                {6, 0, 91, 94, 10, 98, 144},
                                                {7, 11, 77, 80, 20, 96, 128},
                                                {8, 0, 70, 73, 4, 96, 48}};

}  // namespace assets_test
