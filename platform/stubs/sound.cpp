// Stand-in for the speaker until it lands: silent.
#include "platform/audio_sink.h"
#include "platform/machine.h"
#include "platform/pc.h"
#include "platform/speaker.h"

namespace vpc {

Speaker::Speaker(std::function<int64_t()>, std::function<void(int64_t)>, std::unique_ptr<AudioSink>) {}
std::unique_ptr<AudioSink> make_audio_sink(const std::string&, bool) { return nullptr; }
std::unique_ptr<AudioSink> continue_audio_sink(const std::string&, bool, int64_t) { return nullptr; }
void play(std::string_view) { Machine::current().charge(Cost::Call); }

}  // namespace vpc
