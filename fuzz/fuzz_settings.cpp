// The settings of the virtual PC: the input's lines are the values of the settings and of the
// hand-off between programs, read as a program reads them at its start; then the hand-back file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/clock/clock.h"
#include "platform/machine/handoff.h"
#include "platform/machine/machine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const char* const kNames[] = {
      "VPC_CLOCK",  "VPC_CLOCK_NS", "VPC_RUN_START_NS", "VPC_SCRIPT_LINE", "VPC_SCRIPT_STARTED_NS",
      "VPC_KEYS",   "VPC_VIDEO",    "VPC_AUDIO",        "VPC_SCALE",       "VPC_FULLSCREEN",
      "VPC_HANDOFF"};
  static fuzz::HeadlessMachine machine;  // for its private directory
  const std::string input = fuzz::text_of(data, size);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= input.size() && lines.size() < std::size(kNames)) {
    std::size_t end = input.find('\n', start);
    if (end == std::string::npos) end = input.size();
    std::string line = input.substr(start, end - start);
    line.erase(std::remove(line.begin(), line.end(), '\0'), line.end());
    lines.push_back(std::move(line));
    start = end + 1;
  }
  for (std::size_t i = 0; i < std::size(kNames); ++i) {
    if (i < lines.size() && !lines[i].empty()) ::setenv(kNames[i], lines[i].c_str(), 1);
    else ::unsetenv(kNames[i]);
  }
  if (!lines.empty()) vpc::parse_clock_start(lines[0]);
  try {
    const vpc::Settings settings = vpc::Settings::from_environment();
    if (settings.hand_off) {
      vpc::VirtualClock clock(settings.hand_off->clock_ns);
      clock.advance(INT64_MAX);
      clock.date();
    }
  } catch (const vpc::SetupError&) {}
  fuzz::HeadlessMachine::put_file("back", input);
  vpc::read_hand_back("back");
  return 0;
}
