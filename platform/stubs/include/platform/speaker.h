// Stand-in until the Speaker lands.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/audio_sink.h"

namespace vpc {

class Speaker {
 public:
  Speaker(std::function<int64_t()> now_ns, std::function<void(int64_t)> advance_ns, std::unique_ptr<AudioSink> sink);
};

}  // namespace vpc
