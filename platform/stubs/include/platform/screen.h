// Stand-in for the Screen class until it lands (only what the machine calls).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/frame.h"
#include "platform/pc.h"

namespace vpc {

class Screen {
 public:
  void set_mode(Mode mode);
  void print(std::string_view cp437);
  void pset(int x, int y, int colour);
  Frame render(bool blink_visible) const;
  uint64_t changes() const;
  std::string text_grid_utf8() const;
  bool shows_text(std::string_view cp437) const;

 private:
  uint64_t changes_ = 0;
};

}  // namespace vpc
