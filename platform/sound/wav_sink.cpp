// The speaker's sound written to a WAV file by virtual time: sample n of the file is the sound at
// the sink's origin plus n samples, silence between tones, the same run giving the same bytes.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <span>
#include <vector>

#include "platform/sound/audio_sink.h"
#include "platform/sound/synth.h"

namespace vpc {
namespace {

constexpr long kHeaderBytes = 44;
constexpr int kBytesPerSample = 2;
constexpr int64_t kBlockSamples = 1 << 16;

void put_u32(uint8_t* at, uint32_t v) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(v >> (8 * i));
}
void put_u16(uint8_t* at, uint16_t v) {
  at[0] = static_cast<uint8_t>(v);
  at[1] = static_cast<uint8_t>(v >> 8);
}

std::array<uint8_t, kHeaderBytes> wav_header(int64_t samples) {
  int64_t bytes64 = std::min<int64_t>(samples * kBytesPerSample, 0xFFFFFFFFLL - 36);
  auto data_bytes = static_cast<uint32_t>(bytes64);
  std::array<uint8_t, kHeaderBytes> h{};
  std::copy_n("RIFF", 4, h.begin());
  put_u32(&h[4], 36 + data_bytes);
  std::copy_n("WAVEfmt ", 8, h.begin() + 8);
  put_u32(&h[16], 16);
  put_u16(&h[20], 1);  // PCM
  put_u16(&h[22], 1);  // mono
  put_u32(&h[24], kSampleRate);
  put_u32(&h[28], kSampleRate * kBytesPerSample);
  put_u16(&h[32], kBytesPerSample);
  put_u16(&h[34], 16);
  std::copy_n("data", 4, h.begin() + 36);
  put_u32(&h[40], data_bytes);
  return h;
}

// The sink writes its own blocks and header: a stream buffer would only copy them and split the
// writes. Called before anything else is done with the stream.
void unbuffered(std::FILE* f) { std::setvbuf(f, nullptr, _IONBF, 0); }

// Creates the file, or opens the one there without cutting it yet (start_new_file does): letting
// the megabytes of an older file go takes the system a while, and a sink on a thread of its own
// does it there, on its first write, not in the program's thread.
std::FILE* open_for_writing(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0666);
  if (fd < 0) return nullptr;
  std::FILE* f = ::fdopen(fd, "wb");
  if (!f) ::close(fd);
  return f;
}

// True when the first bytes are the header this sink writes (whatever the sizes say).
bool is_our_header(const std::array<uint8_t, kHeaderBytes>& h) {
  std::array<uint8_t, kHeaderBytes> ours = wav_header(0);
  for (int i = 0; i < kHeaderBytes; ++i) {
    bool size_field = (i >= 4 && i < 8) || (i >= 40);
    if (!size_field && h[i] != ours[i]) return false;
  }
  return true;
}

class WavSink final : public AudioSink {
 public:
  // The path is made absolute at once, so that a resume finds the same file.
  WavSink(const std::string& path, AudioStart start) : path_(std::filesystem::absolute(path).string()) { open(start); }
  ~WavSink() override {
    if (file_) finish_file();
  }

  void tone(int64_t start_ns, int64_t duration_ns, double frequency_hz) override {
    if (!file_) return;
    anchor(start_ns);
    synth_.add_tone(sample_at(start_ns), sample_at(start_ns + duration_ns), frequency_hz);
  }
  void stop_at(int64_t ns) override {
    if (!file_) return;
    anchor(ns);
    synth_.stop_at(sample_at(ns));
  }
  void flush_until(int64_t ns) override {
    if (!file_) return;
    anchor(ns);
    write_until(sample_at(ns));
    if (synth_.position() - header_at_ >= kSampleRate / 2) write_header();
  }
  void suspend(int64_t ns) override {
    if (!file_) return;
    flush_until(ns);
    finish_file();
  }
  void resume(int64_t ns) override {
    if (file_ || closed_) return;
    open(AudioStart::Continue);
    anchor(ns);
  }
  void close(int64_t ns) override {
    if (!file_) {
      closed_ = true;
      return;
    }
    flush_until(ns);
    finish_file();
    closed_ = true;
  }

 private:
  void open(AudioStart start) {
    synth_ = SpeakerSynth();
    anchored_ = false;
    replacing_ = false;
    int64_t samples = 0;
    if (start == AudioStart::Continue) file_ = open_existing(samples);
    if (!file_) {
      samples = 0;
      file_ = open_for_writing(path_);
      if (!file_) {
        std::cerr << "audio: cannot write " << path_ << "; the sound stays silent\n";
        return;
      }
      unbuffered(file_);
      replacing_ = true;
    }
    synth_.skip_to(samples);
    header_at_ = samples;
  }

  // Opens a file this sink wrote for appending; `samples` gets the samples it holds.
  std::FILE* open_existing(int64_t& samples) {
    std::FILE* f = std::fopen(path_.c_str(), "r+b");
    if (!f) return nullptr;
    unbuffered(f);
    std::array<uint8_t, kHeaderBytes> h{};
    bool ok =
        std::fread(h.data(), 1, kHeaderBytes, f) == kHeaderBytes && is_our_header(h) && std::fseek(f, 0, SEEK_END) == 0;
    long size = ok ? std::ftell(f) : -1;
    if (!ok || size < kHeaderBytes) {
      std::fclose(f);
      return nullptr;
    }
    // The file's length, not its header, tells the samples: a writer that died left them all.
    samples = (size - kHeaderBytes) / kBytesPerSample;
    if (std::fseek(f, kHeaderBytes + static_cast<long>(samples) * kBytesPerSample, SEEK_SET) != 0) {
      std::fclose(f);
      return nullptr;
    }
    return f;
  }

  void anchor(int64_t ns) {
    if (anchored_) return;
    anchored_ = true;
    origin_ns_ = ns;
    origin_sample_ = synth_.position();
  }
  int64_t sample_at(int64_t ns) const { return origin_sample_ + samples_of_ns(ns - origin_ns_); }

  // The samples go to the file in blocks of up to kBlockSamples, a write each, and at least as
  // often as the header follows them. Known silence is left as a hole in the file, which reads
  // as zeros, and the file is made as long as the samples at once.
  void write_until(int64_t sample) {
    start_new_file();
    bool hole = false;
    while (file_ && synth_.position() < sample) {
      if (const int64_t zeros = synth_.known_zeros(sample); zeros > 0) {
        write_pending();
        if (file_ && std::fseek(file_, static_cast<long>(zeros) * kBytesPerSample, SEEK_CUR) != 0) give_up();
        synth_.skip_to(synth_.position() + zeros);
        hole = true;
        continue;
      }
      hole = false;
      const auto more = static_cast<std::size_t>(
          std::min<int64_t>(sample - synth_.position(), static_cast<int64_t>(block_.size() - pending_)));
      synth_.render(std::span(block_).subspan(pending_, more));
      pending_ += more;
      if (pending_ == block_.size()) write_pending();
    }
    if (file_ && hole && ::ftruncate(::fileno(file_), std::ftell(file_)) != 0) give_up();
  }

  // A new file starts with the first write: the bytes of the file it replaces are let go, and
  // the header is written.
  void start_new_file() {
    if (!file_ || !replacing_) return;
    replacing_ = false;
    if (::ftruncate(::fileno(file_), 0) != 0 ||
        std::fwrite(wav_header(0).data(), 1, kHeaderBytes, file_) != kHeaderBytes)
      give_up();
  }

  // The samples rendered and not yet written, which end at the synth's position.
  void write_pending() {
    const std::span<int16_t> samples = std::span(block_).first(pending_);
    pending_ = 0;
    if (!file_ || samples.empty()) return;
    if constexpr (std::endian::native == std::endian::big) {
      for (int16_t& s : samples)
        s = static_cast<int16_t>(static_cast<uint16_t>(s) >> 8 | static_cast<uint16_t>(s) << 8);
    }
    if (std::fwrite(samples.data(), kBytesPerSample, samples.size(), file_) != samples.size()) give_up();
  }

  // After the samples it counts; written in place, the file staying where the samples end.
  void write_header() {
    start_new_file();
    write_pending();
    if (!file_) return;
    auto h = wav_header(synth_.position());
    if (::pwrite(::fileno(file_), h.data(), kHeaderBytes, 0) != kHeaderBytes) {
      give_up();
      return;
    }
    header_at_ = synth_.position();
  }

  void finish_file() {
    write_header();
    if (file_) std::fclose(file_);
    file_ = nullptr;
  }

  void give_up() {
    std::cerr << "audio: writing " << path_ << " failed; the sound stays silent\n";
    if (file_) std::fclose(file_);
    file_ = nullptr;
    closed_ = true;
  }

  std::string path_;
  std::FILE* file_ = nullptr;
  bool replacing_ = false;  // the file still holds the bytes of the one it replaces
  bool closed_ = false;
  bool anchored_ = false;
  int64_t origin_ns_ = 0;
  int64_t origin_sample_ = 0;
  int64_t header_at_ = 0;
  SpeakerSynth synth_;
  std::vector<int16_t> block_ = std::vector<int16_t>(kBlockSamples);
  std::size_t pending_ = 0;  // samples at the start of block_ not yet written
};

}  // namespace

std::unique_ptr<AudioSink> make_wav_sink(const std::string& path, AudioStart start) {
  return std::make_unique<WavSink>(path, start);
}

}  // namespace vpc
