// The window and the sound device through SDL, built as a module of their own that a program
// loads only when it opens a window or the sound device (platform/machine/backend_module.cpp), so that
// a headless run loads none of the window, sound and codec libraries behind SDL.
#pragma once

#include <memory>

#include "platform/machine/backend.h"
#include "platform/sound/audio_sink.h"

namespace vpc {

std::unique_ptr<Backend> make_sdl_window_backend(const Settings& settings);
std::unique_ptr<AudioSink> make_sdl_device_sink();

}  // namespace vpc

// The module's entry points, looked up by name; the caller owns what they return.
extern "C" vpc::Backend* vpc_module_window_backend(const vpc::Settings* settings);
extern "C" vpc::AudioSink* vpc_module_audio_sink();
