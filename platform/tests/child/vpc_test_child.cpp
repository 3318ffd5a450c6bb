// A tiny program that the tests start: it notes the time it began, waits for one key, notes that
// key and the time, then lets two virtual seconds pass. With a file "replace.me" in the current
// directory it first removes that file and replaces itself by the program "second".
#include <filesystem>
#include <fstream>
#include <iomanip>

#include "platform/machine/machine.h"
#include "platform/pc.h"

int main() {
  return vpc::run_program("vpc_test_child", {"Test child"}, [] {
    if (std::filesystem::remove("replace.me")) vpc::replace_program("second");
    const float started = vpc::timer();
    const std::string key = vpc::wait_key();
    std::ofstream out("child.out", std::ios::app);
    out << std::fixed << std::setprecision(3) << started << ' ' << key << ' ' << vpc::timer() << '\n';
    out.close();
    vpc::Machine::current().advance_ns(2'000'000'000);
  });
}
