// Stand-in until the audio sinks land.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace vpc {

class AudioSink {
 public:
  virtual ~AudioSink() = default;
};

std::unique_ptr<AudioSink> make_audio_sink(const std::string& setting, bool headless);
// For a program started by another: a "wav:FILE" sink goes on writing the file the earlier
// program of the run closed, the sound resuming at virtual time `at_ns`.
std::unique_ptr<AudioSink> continue_audio_sink(const std::string& setting, bool headless, int64_t at_ns);

}  // namespace vpc
