// The number reading behind edition 3.5's quoted values and every score: the number a text
// begins with, as a real and rounded to a 16-bit integer, and the number-to-text form of it.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "platform/pc.h"
#include "shared/score_table.h"
#include "shared/small_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static fuzz::HeadlessMachine machine;
  const std::string text = fuzz::text_of(data, size);
  machine.run([&] {
    shared::score_number(text);
    vpc::str(vpc::val(text));
    vpc::str(shared::text_value(text));  // "Overflow" beyond 16 bits
  });
  return 0;
}
