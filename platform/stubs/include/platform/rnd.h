// Stand-in until the random numbers land.
#pragma once

namespace vpc {

class Random {
 public:
  void seed(double value);
  float next();
};

}  // namespace vpc
