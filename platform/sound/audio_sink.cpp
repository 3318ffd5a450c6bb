/*
 * Turns the audio setting into a sink, with silence as the fallback for whatever matches no other
 * choice.
 */
#include "platform/sound/audio_sink.h"

#include "platform/sound/background_sink.h"

namespace vpc {
namespace {

class SilentSink final : public AudioSink {
 public:
  void tone(int64_t, int64_t, double) override {}
  void stop_at(int64_t) override {}
  void flush_until(int64_t) override {}
  void suspend(int64_t) override {}
  void resume(int64_t) override {}
  void close(int64_t) override {}
};

}  // namespace

std::unique_ptr<AudioSink> make_silent_sink() { return std::make_unique<SilentSink>(); }

std::unique_ptr<AudioSink> make_audio_sink(const std::string& setting, bool headless, AudioStart start) {
  const std::string wav_prefix = "wav:";
  // The prefix counts only at the very start, and a bare "wav:" without a file name falls through
  // to silence. Headless does not matter here: a file is still written.
  if (setting.rfind(wav_prefix, 0) == 0 && setting.size() > wav_prefix.size()) {
    // The samples are made and written beside the program: a long game keeps its pace.
    return make_background_sink(make_wav_sink(setting.substr(wav_prefix.size()), start));
  }
  if (setting == "sdl" && !headless) return make_sdl_audio_sink();
  return make_silent_sink();
}

}  // namespace vpc
