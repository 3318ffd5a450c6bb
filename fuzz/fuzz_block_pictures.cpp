// The block-picture reader: the input is split into the four block picture files, read as the
// title screens read them, and each cell of each picture given its colour.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_support.h"
#include "shared/picture_format.h"
#include "shared/title_screen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static fuzz::HeadlessMachine machine;
  const std::string input = fuzz::text_of(data, size);
  const std::size_t quarter = input.size() / 4;
  const char* names[] = {"topo.mtx", "dto2.mtx", "b2.mtx", "bbo2.mtx"};
  for (std::size_t i = 0; i < 4; ++i)
    fuzz::HeadlessMachine::put_file(names[i], input.substr(i * quarter, i == 3 ? std::string::npos : quarter));
  machine.run([] {
    shared::BlockRows TOPO_s, DTO_s;
    shared::read_block_pictures(TOPO_s, DTO_s);
    int colours = 0;
    for (const shared::BlockRows* rows : {&TOPO_s, &DTO_s})
      for (const auto& row : *rows)
        for (const std::string& picture : row)
          for (char code : picture) colours += shared::block_colour(code);
    if (colours < 0) std::abort();
  });
  return 0;
}
