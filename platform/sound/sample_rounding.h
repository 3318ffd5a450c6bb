// The 16-bit samples of the speaker filters' outputs: scaled to the speaker's level, clamped to
// the 16-bit range, rounded half away from zero.
#pragma once

#include <cstdint>
#include <span>

namespace vpc {

// The sample of one output.
int16_t sample_of_output(double y);
// The samples of out.size() outputs, the same as sample_of_output gives one by one for every
// output a filter can give (anything but NaN); two at a time in vector registers where the host
// has them.
void samples_of_outputs(const double* ys, std::span<int16_t> out);

}  // namespace vpc
