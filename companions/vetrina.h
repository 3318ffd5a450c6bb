// The title launcher: one credits screen in the 256-colour mode, then the game in its place.
#pragma once

#include <cstdint>
#include <string>

namespace vetrina {

// The program the launcher starts: "bruxƒ" as stored, the extension added when started.
inline constexpr const char* kGameProgram = "brux\x9F";

struct Module {
  int16_t RR_i = 0;  // fonts registered
  int16_t L_i = 0;   // fonts loaded
  int16_t VV_i = 0;  // the frame routine's value
  int16_t TT_i = 0;  // the last text call's value
  std::string X_s;   // the key typed
};

// The credit lines: a credit and a postal address.
inline constexpr const char* kCreditLine1 = "Bruvio 7.2, di Autori Vari";
inline constexpr const char* kCreditLine2 = "Via del Labirinto 7";
inline constexpr const char* kCreditLine3 = "00000 Bruviopoli";

// Draws the screen, waits for a key and replaces the program by the game; never returns.
[[noreturn]] void VETRINA(Module& m);

}  // namespace vetrina
