// Stand-in until the speaker lands.
#include "platform/pc.h"

namespace vpc {
void play(std::string_view) { throw RuntimeError("sound stub"); }
void sound(double, double) { throw RuntimeError("sound stub"); }
}  // namespace vpc
