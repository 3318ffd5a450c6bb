// The speaker on the host's audio device. The device pulls samples at its own pace; the window
// keeps the virtual clock just ahead of the wall clock, so playback follows the virtual clock
// when it renders everything already scheduled and waits, in silence, at the virtual now.
// When it falls behind the clock by more than a small tolerance it jumps ahead, so that a tone
// never sounds later than that after the program asked for it.
#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "platform/sdl/module.h"
#include "platform/sdl/sdl_view.h"
#include "platform/sound/audio_sink.h"
#include "platform/sound/synth.h"

namespace vpc {
namespace {

constexpr int kDeviceBufferSamples = 256;                       // 5.3 ms at 48 kHz
constexpr int64_t kLeadSamples = kSampleRate / 200;             // 5 ms behind the virtual now
constexpr int64_t kToleranceSamples = kSampleRate * 15 / 1000;  // 15 ms late at most

// ALSA reports every device it fails to open on standard error, several lines each; SDL tries
// it when no sound server runs. Its messages go nowhere: the one line below says it all.
extern "C" void ignore_alsa_error(const char*, int, const char*, int, const char*, ...) {}

void silence_alsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);  // the one SDL will use; kept open
  if (alsa == nullptr) return;
  if (auto set_handler = reinterpret_cast<int (*)(Handler)>(::dlsym(alsa, "snd_lib_error_set_handler")))
    set_handler(&ignore_alsa_error);
}

// Says once a run, also for the programs this one starts, that there is no sound.
void tell_sound_off(const char* why) {
  constexpr const char* kTold = "VPC_SOUND_OFF_TOLD";
  if (std::getenv(kTold) != nullptr) return;
  std::fprintf(stderr, "vpc: no sound device (%s): the sound is off\n", why[0] != '\0' ? why : "none found");
  ::setenv(kTold, "1", 1);
}

class SdlAudioSink final : public AudioSink {
 public:
  // The device opens with the first tone: opening it takes longer than the first picture, which
  // is not to wait for it (a program may never sound at all).
  SdlAudioSink() = default;
  ~SdlAudioSink() override {
    close_device();
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void tone(int64_t start_ns, int64_t duration_ns, double frequency_hz) override {
    if (!tried_) open_first();
    std::lock_guard lock(mutex_);
    anchor(start_ns);
    synth_.add_tone(sample_at(start_ns), sample_at(start_ns + duration_ns), frequency_hz);
  }
  void stop_at(int64_t ns) override {
    std::lock_guard lock(mutex_);
    anchor(ns);
    synth_.stop_at(sample_at(ns));
  }
  void flush_until(int64_t ns) override {
    std::lock_guard lock(mutex_);
    anchor(ns);
    int64_t now = sample_at(ns);
    now_sample_ = std::max(now_sample_, now);
    if (synth_.position() < now - kLeadSamples - kToleranceSamples) synth_.skip_to(now - kLeadSamples);
  }
  void suspend(int64_t ns) override {
    flush_until(ns);
    close_device();
  }
  void resume(int64_t ns) override {
    if (closed_ || !subsystem_ || device_ != 0) return;
    {
      std::lock_guard lock(mutex_);
      anchor(ns);
      synth_ = SpeakerSynth();
      now_sample_ = sample_at(ns);
      synth_.skip_to(now_sample_ - kLeadSamples);
    }
    open_device();
  }
  void close(int64_t ns) override {
    flush_until(ns);
    close_device();
    closed_ = true;
  }

 private:
  void open_first() {
    tried_ = true;
    if (closed_) return;
    silence_alsa();
    keep_default_signals();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      tell_sound_off(SDL_GetError());
      return;
    }
    subsystem_ = true;
    open_device();
    if (device_ == 0) tell_sound_off(SDL_GetError());
  }
  void open_device() {
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = kDeviceBufferSamples;
    want.callback = &SdlAudioSink::pull;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to what the device takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
  }
  void close_device() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);  // waits for a running callback
    device_ = 0;
  }

  void anchor(int64_t ns) {
    if (anchored_) return;
    anchored_ = true;
    origin_ns_ = ns;
  }
  int64_t sample_at(int64_t ns) const { return samples_of_ns(ns - origin_ns_); }

  static void pull(void* userdata, Uint8* stream, int length) {
    static_cast<SdlAudioSink*>(userdata)->fill(reinterpret_cast<int16_t*>(stream),
                                               static_cast<std::size_t>(length) / sizeof(int16_t));
  }
  void fill(int16_t* out, std::size_t count) {
    std::lock_guard lock(mutex_);
    std::span<int16_t> all(out, count);
    std::size_t playable = 0;
    if (anchored_) {
      int64_t horizon = std::max(now_sample_, synth_.scheduled_end());
      playable =
          static_cast<std::size_t>(std::clamp<int64_t>(horizon - synth_.position(), 0, static_cast<int64_t>(count)));
    }
    synth_.render(all.first(playable));
    synth_.render_idle(all.subspan(playable));
  }

  std::mutex mutex_;
  SpeakerSynth synth_;
  SDL_AudioDeviceID device_ = 0;
  bool tried_ = false;  // the device was opened (or could not be)
  bool subsystem_ = false;
  bool closed_ = false;
  bool anchored_ = false;
  int64_t origin_ns_ = 0;
  int64_t now_sample_ = 0;
};

}  // namespace

std::unique_ptr<AudioSink> make_sdl_device_sink() { return std::make_unique<SdlAudioSink>(); }

}  // namespace vpc
