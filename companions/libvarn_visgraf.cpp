// The picture loader with a buffer of single-precision elements: four bytes per element.
#include <vector>

#include "companions/libvarn.h"
#include "platform/error.h"
#include "platform/pc.h"
#include "shared/picture_format.h"

namespace libvarn {
namespace {

// The bytes the block held in `buffer` needs in the current mode.
std::size_t described_block_bytes(const std::vector<uint16_t>& buffer) {
  if (buffer.size() < 2) return 4;
  shared::BlockLayout layout = shared::kSixteenColours;
  if (vpc::screen_mode() == vpc::Mode::Vga320) layout = shared::kTwoHundredFiftySixColours;
  if (vpc::screen_mode() == vpc::Mode::Mono640) layout = shared::kTwoColours;
  return shared::block_bytes(buffer[0] / layout.bits_per_pixel, buffer[1], layout);
}

}  // namespace

float VISGRAF_f(int16_t& X1_i, int16_t& Y1_i, int16_t& DIMEN_i, int16_t& TIPO_i, std::string& NOME_s) {
  // DIMEN single-precision elements hold 2 x DIMEN words.
  std::vector<uint16_t> GRAPH(DIMEN_i > 0 ? 2 * static_cast<std::size_t>(DIMEN_i) : 0);
  vpc::bload(NOME_s, GRAPH);
  vpc::PutAction action;
  switch (TIPO_i) {
    case 1: action = vpc::PutAction::Pset; break;
    case 2: action = vpc::PutAction::Preset; break;
    case 3: action = vpc::PutAction::Or; break;
    case 4: action = vpc::PutAction::Xor; break;
    case 5: action = vpc::PutAction::And; break;
    default: return 0;  // loaded, nothing pasted
  }
  // A block larger than its buffer is never pasted from beyond the buffer.
  if (described_block_bytes(GRAPH) > GRAPH.size() * 2) vpc::fail(vpc::msg::kIllegalFunctionCall);
  vpc::put_block(X1_i, Y1_i, GRAPH, action);
  return 0;
}

}  // namespace libvarn
