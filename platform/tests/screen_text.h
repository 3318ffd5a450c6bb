// Reading the current machine's text grid in tests, and running what may end the program.
#pragma once

#include <string>

#include "platform/machine/error.h"
#include "platform/machine/machine.h"
#include "platform/screen/screen.h"

namespace vpc::testing {

// `count` characters of row `row` of the text grid, from `column` on.
inline std::string screen_cells(int row, int column, int count) {
  const Screen& screen = Machine::current().screen();
  std::string text;
  for (int c = column; c < column + count; ++c) text += static_cast<char>(screen.char_at(row, c));
  return text;
}

// Runs `body`, which may end the program; true when it did.
template <typename Body>
bool ends_program(Body&& body) {
  try {
    body();
  } catch (const ProgramEnd&) { return true; }
  return false;
}

}  // namespace vpc::testing
