/*
 * Reads single screen pixels around the hero, walking one table that ties each probe to its offset
 * and skipping the later_only rows for the smaller set, whose probes then keep their earlier
 * contents.
 */
#include "shared/probe.h"

#include "platform/pc.h"

namespace shared {

namespace {

struct ProbePoint {
  // A pointer to member, so one constant table serves whichever HeroProbes object is passed.
  Probe HeroProbes::*probe;
  // With the hero at (95, 64), offsets 42 and 2 sample pixel (137, 66), just beyond his right
  // edge.
  int dx, dy;       // from the hero's top-left pixel
  bool later_only;  // sampled by edition 7.2 alone
};

// In the order they are sampled.
constexpr ProbePoint kProbePoints[] = {
    {&HeroProbes::GIG_i, 2, -2, false},    {&HeroProbes::GIG5_i, 38, -2, false},  {&HeroProbes::GIG25_i, 40, -2, false},
    {&HeroProbes::GIG2_i, -3, 2, false},   {&HeroProbes::GIG20_i, -3, 0, false},  {&HeroProbes::GIG6_i, -3, 14, false},
    {&HeroProbes::GIG27_i, -3, 6, true},   {&HeroProbes::GIG21_i, -3, 16, false}, {&HeroProbes::GIG3_i, 2, 18, false},
    {&HeroProbes::GIG24_i, -1, -2, false}, {&HeroProbes::GIG22_i, -1, 18, false}, {&HeroProbes::GIG7_i, 38, 18, false},
    {&HeroProbes::GIG23_i, 40, 18, false}, {&HeroProbes::GIG4_i, 42, 2, false},   {&HeroProbes::GIG17_i, 42, 0, false},
    {&HeroProbes::GIG26_i, 42, 6, true},   {&HeroProbes::GIG8_i, 42, 14, false},  {&HeroProbes::GIG19_i, 42, 16, false},
    {&HeroProbes::GIG9_i, 10, -2, true},   {&HeroProbes::GIG10_i, 15, -4, false}, {&HeroProbes::GIG28_i, 15, -3, true},
    {&HeroProbes::GIG29_i, 15, -1, true},  {&HeroProbes::GIG11_i, 38, 21, false}, {&HeroProbes::GIG12_i, 20, 23, false},
    {&HeroProbes::GIG30_i, 20, 10, true},
};

}  // namespace

// Equal corners capture one pixel, which in sixteen colours takes 4 header bytes and 4 plane
// bytes, exactly the four words of a Probe.
void sample_probe(Probe& probe, int x, int y) { vpc::get_block(x, y, x, y, probe); }

void sample_hero_probes(HeroProbes& probes, int J, int K, ProbeSet set) {
  for (const ProbePoint& point : kProbePoints)
    if (set == ProbeSet::TwentyFive || !point.later_only) sample_probe(probes.*point.probe, J + point.dx, K + point.dy);
}

}  // namespace shared
