// Where the speaker's sound goes: nowhere, a WAV file, or the host's audio device.
// All times are virtual-clock nanoseconds. The first call of any method fixes the sink's origin:
// the sample it lands on is the first sample of a new file, or the one after the last sample of
// a continued file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace vpc {

class AudioSink {
 public:
  virtual ~AudioSink() = default;
  // A square-wave tone of `frequency_hz` from `start_ns` for `duration_ns`. Tones come in order
  // of start, never overlap, and never start before the time last passed to flush_until.
  virtual void tone(int64_t start_ns, int64_t duration_ns, double frequency_hz) = 0;
  // Silences everything from `ns` on, the rest of a sounding tone too.
  virtual void stop_at(int64_t ns) = 0;
  // The virtual clock has reached `ns`: a file writes its samples up to there, a device lines
  // its playback up with the clock.
  virtual void flush_until(int64_t ns) = 0;
  // Another program takes the sound from `ns` on (run and wait): a file is written up to there
  // and closed, a device closed. resume(ns) takes it back at `ns`, a file continued at its end.
  virtual void suspend(int64_t ns) = 0;
  virtual void resume(int64_t ns) = 0;
  // Writes everything up to `ns` and releases the file or device; later calls do nothing.
  virtual void close(int64_t ns) = 0;
};

// How a WAV file setting opens its file. A program that starts another one suspends its sink
// (run and wait) or closes it (replacement); the other program opens the same setting with
// Continue and its clock where the first one stands; after a run and wait the first one resumes
// and goes on at the end of the file.
enum class AudioStart {
  Fresh,     // a new file replaces any old one
  Continue,  // a program started by another: append to the file where the other one stopped
};

// From the audio setting: "sdl" (the host's device; no device, or `headless`: silence),
// "none", or "wav:FILE". Anything else: silence.
std::unique_ptr<AudioSink> make_audio_sink(const std::string& setting, bool headless,
                                           AudioStart start = AudioStart::Fresh);

std::unique_ptr<AudioSink> make_silent_sink();
// A WAV file of 16-bit mono samples at kSampleRate. Continue with a missing file, or one not
// in that format, starts a new file. A file that cannot be written: silence, and one line on
// standard error.
std::unique_ptr<AudioSink> make_wav_sink(const std::string& path, AudioStart start);
// The host's audio device through SDL; silence when there is none.
std::unique_ptr<AudioSink> make_sdl_audio_sink();

}  // namespace vpc
