// The memory-image picture loader: the file loaded into a buffer of one of the sizes the
// programs load pictures into, then pasted on the screen of a graphics mode with an action.
// The file's last byte chooses the buffer, the mode and the action.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/pc.h"
#include "platform/screen/picture.h"
#include "platform/screen/screen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::span<const uint8_t> file(data, size);
  const uint8_t choice = size == 0 ? 0 : data[size - 1];
  static constexpr std::size_t kWords[] = {2, 580, 6500, 7000};
  static constexpr vpc::Mode kModes[] = {vpc::Mode::Ega640, vpc::Mode::Ega320, vpc::Mode::Vga320, vpc::Mode::Mono640};
  static constexpr vpc::PutAction kActions[] = {vpc::PutAction::Pset, vpc::PutAction::Preset, vpc::PutAction::Or,
                                                vpc::PutAction::Xor, vpc::PutAction::And};
  std::vector<uint16_t> buffer(kWords[choice % 4], 0x5A5A);
  try {
    vpc::load_memory_image(file, buffer);
  } catch (const vpc::RuntimeError&) { return 0; }
  static vpc::Screen screen;
  const vpc::Mode mode = kModes[(choice / 4) % 4];
  if (screen.mode() != mode) screen.set_mode(mode);
  try {
    screen.put_block(static_cast<int>(size % 40), static_cast<int>(size % 17), buffer, kActions[(choice / 16) % 5]);
  } catch (const vpc::RuntimeError&) {}
  return 0;
}
