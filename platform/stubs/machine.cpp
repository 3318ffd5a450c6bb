// Stand-in until the machine lands.
#include "platform/machine.h"
#include "platform/pc.h"

namespace vpc {
namespace {
[[noreturn]] void missing() { throw RuntimeError("machine stub"); }
}  // namespace
std::string inkey() { missing(); }
std::string wait_key() { missing(); }
float timer() { missing(); }
void busy_wait(long) { missing(); }
void randomize(double) { missing(); }
float rnd() { missing(); }
void run_and_wait(std::string_view) { missing(); }
void end_program() { missing(); }
int run_program(std::string_view, const std::function<void()>&) { missing(); }
}  // namespace vpc
