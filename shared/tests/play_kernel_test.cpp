// The rules every edition's play shares: the hero's cell, the capped counters and the probes.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/machine/machine.h"
#include "platform/pc.h"
#include "shared/counters.h"
#include "shared/probe.h"

namespace shared {
namespace {

TEST(HeroCell, TheWholePartIsTheFloor) {
  struct Case {
    int pixels, cell_size, first, expected;
  };
  const Case cases[] = {{0, 16, 0, 1},   {15, 16, 0, 1},   {16, 16, 0, 2}, {-1, 16, 0, 0},   {-2, 16, 10, 10},
                        {-16, 16, 0, 0}, {-17, 16, 0, -1}, {-3, 38, 5, 5}, {265, 38, 91, 98}};
  for (const Case& c : cases)
    EXPECT_EQ(hero_cell(c.pixels, c.cell_size, c.first), c.expected) << c.pixels << "/" << c.cell_size;
}

TEST(AddCapped, StopsAtTheSixteenBitLimits) {
  struct Case {
    int16_t start;
    int delta;
    int16_t expected;
  };
  const Case cases[] = {{32760, 5, 32765},      {32760, 100, 32767},  {32767, 1, 32767},
                        {-32760, -100, -32768}, {-32768, -1, -32768}, {100, -60, 40}};
  for (const Case& c : cases) {
    int16_t counter = c.start;
    add_capped(counter, c.delta);
    EXPECT_EQ(counter, c.expected) << c.start << " + " << c.delta;
  }
}

// The later edition's six extra probes are sampled only in its set; a probe reads the colour
// under its own point, off the screen clear.
TEST(HeroProbes, EachProbeReadsItsOwnPointAndOnlyItsSet) {
  vpc::Settings settings;
  settings.headless = true;
  vpc::Machine machine(settings);
  vpc::screen(vpc::Mode::Ega640);
  const int J = 200, K = 100;
  vpc::pset(J + 42, K + 14, 9);  // GIG8's point
  vpc::pset(J + 20, K + 10, 9);  // GIG30's point, edition 7.2's alone
  vpc::pset(J + 15, K - 4, 4);   // GIG10's point: colour bit 2 only
  HeroProbes older, later;
  sample_hero_probes(older, J, K, ProbeSet::Nineteen);
  sample_hero_probes(later, J, K, ProbeSet::TwentyFive);
  for (const HeroProbes* probes : {&older, &later}) {
    EXPECT_TRUE(probe_set(probes->GIG8_i));
    EXPECT_FALSE(probe_set(probes->GIG19_i));
    EXPECT_FALSE(probe_set(probes->GIG10_i));
    EXPECT_TRUE(probe_set_high(probes->GIG10_i));
  }
  EXPECT_FALSE(probe_set(older.GIG30_i));
  EXPECT_TRUE(probe_set(later.GIG30_i));

  HeroProbes at_corner;
  set_probe(at_corner.GIG24_i, true);
  sample_hero_probes(at_corner, 0, 0, ProbeSet::Nineteen);
  EXPECT_FALSE(probe_set(at_corner.GIG24_i));  // (-1, -2) is off the screen
}

}  // namespace
}  // namespace shared
