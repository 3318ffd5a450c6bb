// The probe pixels that decide moves, takes and toilet visits in every edition, and the hero's
// cell that follows from his pixel position.
#pragma once

#include <array>
#include <cstdint>

namespace shared {

// A one-pixel capture in the picture format: width, height, the pixel's bits of colour planes
// 0 and 1, those of planes 2 and 3.
using Probe = std::array<uint16_t, 4>;

// Set for every colour but 0, 4, 8 and 12 (colour bits 0 or 1).
inline bool probe_set(const Probe& probe) { return probe[2] != 0; }
// Colour bits 2 or 3.
inline bool probe_set_high(const Probe& probe) { return probe[3] != 0; }
// Marks a probe as set or clear (colour bits 0 and 1), as a capture of such a pixel would.
inline void set_probe(Probe& probe, bool set) { probe[2] = set ? 0x80 : 0; }
inline void set_probe_high(Probe& probe, bool set) { probe[3] = set ? 0x80 : 0; }

// Captures the pixel at (x, y); a pixel off the screen reads clear.
void sample_probe(Probe& probe, int x, int y);

// The probes around the hero, each at its own point beside his 40x16 picture; a game's locals
// hold them all. GIG13_i is never sampled.
struct HeroProbes {
  Probe GIG_i{}, GIG5_i{}, GIG25_i{}, GIG2_i{}, GIG20_i{}, GIG6_i{}, GIG27_i{}, GIG21_i{}, GIG3_i{}, GIG24_i{},
      GIG22_i{}, GIG7_i{}, GIG23_i{}, GIG4_i{}, GIG17_i{}, GIG26_i{}, GIG8_i{}, GIG19_i{}, GIG9_i{}, GIG10_i{},
      GIG28_i{}, GIG29_i{}, GIG11_i{}, GIG12_i{}, GIG30_i{}, GIG13_i{};
};

// Which probes an edition samples: editions 3.5 and the first edition read nineteen of them,
// edition 7.2 six more (GIG9, GIG26 to GIG30).
enum class ProbeSet { Nineteen, TwentyFive };

// Samples the probes of the set around the hero's top-left pixel (J, K).
void sample_hero_probes(HeroProbes& probes, int J, int K, ProbeSet set);

// The board column or row of a pixel position: the whole part of pixels / cell_size is the
// floor, so a hero pushed to K = -2 stands in the row above the window's first; `first` is the
// window's offset (IN_i, HH_i).
inline int16_t hero_cell(int pixels, int cell_size, int first) {
  const int whole = pixels / cell_size - (pixels % cell_size < 0 ? 1 : 0);
  return static_cast<int16_t>(whole + 1 + first);
}

}  // namespace shared
