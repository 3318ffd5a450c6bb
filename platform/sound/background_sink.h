// A sink whose work is done on a thread of its own: the calls are queued and the inner sink
// gets them there in the same order, so that it writes the same bytes, while the program goes on.
#pragma once

#include <memory>

#include "platform/sound/audio_sink.h"

namespace vpc {

// suspend and close return once the inner sink has done everything asked of it until then (the
// next program may take the file over); the destructor does the same before it ends the thread.
std::unique_ptr<AudioSink> make_background_sink(std::unique_ptr<AudioSink> inner);

}  // namespace vpc
