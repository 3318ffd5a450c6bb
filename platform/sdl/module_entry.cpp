/*
 * Exports the two factories under unmangled names, with release() passing ownership out as raw
 * pointers.
 */
#include "platform/sdl/module.h"

extern "C" vpc::Backend* vpc_module_window_backend(const vpc::Settings* settings) {
  return vpc::make_sdl_window_backend(*settings).release();
}

extern "C" vpc::AudioSink* vpc_module_audio_sink() { return vpc::make_sdl_device_sink().release(); }
