/*
 * Reads a picture file into a buffer of the caller's size and pastes it only after comparing the
 * size its first two words describe with that buffer.
 */
#include "shared/picture_paste.h"

#include <vector>

#include "platform/machine/error.h"
#include "platform/pc.h"
#include "shared/picture_format.h"

namespace shared {

namespace {

// The bytes the block held in `buffer` needs in the current mode.
std::size_t described_block_bytes(const std::vector<uint16_t>& buffer) {
  // Such a buffer holds at most 2 bytes, so answering 4 makes the caller's size test fail.
  if (buffer.size() < 2) return 4;
  BlockLayout layout = kSixteenColours;
  if (vpc::screen_mode() == vpc::Mode::Vga320) layout = kTwoHundredFiftySixColours;
  if (vpc::screen_mode() == vpc::Mode::Mono640) layout = kTwoColours;
  // Word 0 is the row width in bits, word 1 the height. In 256 colours 320 / 8 is 40 pixels, and
  // 16 rows need 4 + 40 * 16 = 644 bytes.
  return block_bytes(buffer[0] / layout.bits_per_pixel, buffer[1], layout);
}

}  // namespace

void load_and_paste(int x, int y, std::size_t words, int16_t TIPO_i, const std::string& file) {
  std::vector<uint16_t> buffer(words);
  vpc::bload(file, buffer);
  vpc::PutAction action;
  switch (TIPO_i) {
    case 1: action = vpc::PutAction::Pset; break;
    case 2: action = vpc::PutAction::Preset; break;
    case 3: action = vpc::PutAction::Or; break;
    case 4: action = vpc::PutAction::Xor; break;
    case 5: action = vpc::PutAction::And; break;
    default: return;  // loaded, nothing pasted
  }
  if (described_block_bytes(buffer) > buffer.size() * 2) vpc::fail(vpc::msg::kIllegalFunctionCall);
  vpc::put_block(x, y, buffer, action);
}

}  // namespace shared
