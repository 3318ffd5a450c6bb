// The raster-font loader: the input is a raster font file, registered, loaded by requests as
// the title launcher makes them (the input's length chooses one), and drawn with.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "platform/pc.h"
#include "platform/screen/rasterfont.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static fuzz::HeadlessMachine machine;
  static const char* const kRequests[] = {"n0", "n0-n5,s12", "s24", "n1-3,s8"};
  fuzz::HeadlessMachine::put_file("helve.fon", fuzz::text_of(data, size));
  const char* request = kRequests[size % 4];
  machine.run([request] {
    vpc::unregister_fonts();
    if (vpc::screen_mode() != vpc::Mode::Vga320) vpc::screen(vpc::Mode::Vga320);
    if (vpc::register_fonts("helve.fon") == 0 || vpc::load_font(request) == 0) return;
    vpc::set_text_colour(14);
    vpc::draw_text(-3.5f, 190.0f, "B\x9f\xe1");
  });
  return 0;
}
