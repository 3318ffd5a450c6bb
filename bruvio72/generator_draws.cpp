/*
 * Feeds the play's whole-number draws through play_rnd, which asks an installed function first and
 * the machine's RND when none is set.
 */
#include "bruvio72/generator_draws.h"

#include <cmath>
#include <utility>

#include "platform/pc.h"

namespace bruvio72 {

namespace {
std::function<float()>& draw_source() {
  static std::function<float()> source;
  return source;
}
}  // namespace

float play_rnd() { return draw_source() ? draw_source()() : vpc::rnd(); }

int random_whole_wide(int low, int high) {
  // Widened to 64 bits first, so extreme bounds cannot overflow the subtraction.
  const float span = static_cast<float>(static_cast<int64_t>(high) - low + 1);
  return static_cast<int>(std::floor(play_rnd() * span)) + low;
}

int16_t random_whole(int low, int high) { return static_cast<int16_t>(random_whole_wide(low, high)); }

void set_draw_source(std::function<float()> source) { draw_source() = std::move(source); }

}  // namespace bruvio72
