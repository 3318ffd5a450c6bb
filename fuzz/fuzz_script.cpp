// The script parser.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "platform/script/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // A ScriptError is the accepted answer to malformed text; any other exception ends the run.
  try {
    vpc::parse_script(fuzz::text_of(data, size));
  } catch (const vpc::ScriptError&) {}
  return 0;
}
