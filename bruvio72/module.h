// Edition 7.2's module-level shared variables, in one struct. Resetting every module-level
// variable (after a game that ended with points) is `M = Module72{}`.
#pragma once

#include <cstdint>
#include <string>

namespace bruvio72 {

struct Module72 {
  // ---- start-up, main loop, small files, board ----

  // ---- play of a board, movement, window drawing ----

  // ---- title screen, board menu, key legend, saved-games menu, high scores ----
};

extern Module72 M;

}  // namespace bruvio72
