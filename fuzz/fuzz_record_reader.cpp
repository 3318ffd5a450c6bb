// The text-record reader: the input's first bytes choose the reads, the rest is the text, read
// whole and again through a source that hands out a few bytes at a time.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/files/record_reader.h"

namespace {

void read_items(vpc::RecordReader& reader, const std::string& plan) {
  for (char step : plan) {
    switch (static_cast<unsigned char>(step) % 6) {
      case 0: reader.next_string(); break;
      case 1: reader.next_int(); break;
      case 2: reader.next_single(); break;
      case 3: reader.next_double(); break;
      case 4: reader.next_line(); break;
      default: reader.at_end(); break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string input = fuzz::text_of(data, size);
  const std::size_t split = std::min<std::size_t>(input.size(), 16);
  const std::string plan = input.substr(0, split), text = input.substr(split);
  try {
    vpc::RecordReader whole(text);
    read_items(whole, plan);
  } catch (const vpc::RuntimeError&) {}
  try {
    std::size_t at = 0;
    const std::size_t step = plan.empty() ? 1 : static_cast<unsigned char>(plan[0]) % 7 + 1;
    vpc::RecordReader trickle([&](char* buffer, std::size_t room) {
      const std::size_t n = std::min({step, room, text.size() - at});
      text.copy(buffer, n, at);
      at += n;
      return n;
    });
    read_items(trickle, plan);
  } catch (const vpc::RuntimeError&) {}
  return 0;
}
