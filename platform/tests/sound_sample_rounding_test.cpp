#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/sound/sample_rounding.h"

namespace vpc {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// The output whose scaled value is exactly `scaled`, if there is one near scaled / (0.3 * 32767).
bool output_scaling_to(double scaled, double& y) {
  y = scaled / 0.3 / 32767.0;
  for (int step = 0; step < 8; ++step) {
    if (y * 0.3 * 32767.0 == scaled) return true;
    y = std::nextafter(y, y * 0.3 * 32767.0 < scaled ? kInf : -kInf);
  }
  return false;
}

TEST(SoundSampleRounding, HalvesRoundAwayFromZeroAndTheRangeIsClamped) {
  int halves = 0;
  for (double scaled : {0.5, 1.5, 2.5, 1000.5, 32766.5, -0.5, -1.5, -2.5, -1000.5, -32767.5}) {
    double y = 0;
    if (!output_scaling_to(scaled, y)) continue;
    ++halves;
    EXPECT_EQ(sample_of_output(y), static_cast<int16_t>(scaled + std::copysign(0.5, scaled))) << scaled;
    EXPECT_EQ(sample_of_output(std::nextafter(y, 0.0)), static_cast<int16_t>(scaled)) << scaled;
  }
  EXPECT_GE(halves, 5);
  EXPECT_EQ(sample_of_output(1e9), 32767);
  EXPECT_EQ(sample_of_output(kInf), 32767);
  EXPECT_EQ(sample_of_output(-1e9), -32768);
  EXPECT_EQ(sample_of_output(-kInf), -32768);
}

// Outputs at every boundary of the rounding and the clamp, each taken by the vector path at
// both places of a pair and by the one-at-a-time path at the end of an odd stretch.
TEST(SoundSampleRounding, AStretchGivesTheSamplesOneAtATimeGives) {
  std::vector<double> ys = {0.0, -0.0, 1e-300, -1e-300, 4.9e-324, 1e300, -1e300, kInf, -kInf};
  for (double scaled : {0.5, 1.5, 2.5, 32766.5, 32767.0, 32767.5, -0.5, -2.5, -32767.5, -32768.0, -32768.5}) {
    double y = 0;
    output_scaling_to(scaled, y);
    for (int step = -3; step <= 3; ++step) {
      double near = y;
      for (int k = 0; k < std::abs(step); ++k) near = std::nextafter(near, step < 0 ? -kInf : kInf);
      ys.push_back(near);
    }
  }
  for (int i = 0; i < 200; ++i) ys.push_back(std::sin(i * 0.7) * 4.0);
  for (std::size_t offset : {0, 1}) {
    for (std::size_t length : {ys.size() - offset, ys.size() - offset - 1}) {
      std::vector<int16_t> out(length);
      samples_of_outputs(ys.data() + offset, out);
      for (std::size_t i = 0; i < length; ++i)
        ASSERT_EQ(out[i], sample_of_output(ys[offset + i])) << "output " << ys[offset + i] << " at " << i;
    }
  }
}

}  // namespace
}  // namespace vpc
