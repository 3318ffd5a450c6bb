// Opens the window and the sound device through the SDL module, loaded the first time either
// is asked for.
#include <dlfcn.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "platform/machine/backend.h"
#include "platform/sdl/module.h"
#include "platform/sound/audio_sink.h"

namespace vpc {
namespace {

// The module where the build put it; a program moved elsewhere finds one on the library path.
void* module_handle(std::string& error) {
  static void* handle = nullptr;
  static std::string failure;
  static bool tried = false;
  if (!tried) {
    tried = true;
    for (const char* path : {VPC_SDL_MODULE_PATH, VPC_SDL_MODULE_NAME}) {
      handle = ::dlopen(path, RTLD_NOW | RTLD_LOCAL);
      if (handle != nullptr) break;
      const char* why = ::dlerror();
      if (failure.empty() && why != nullptr) failure = why;
    }
  }
  error = failure;
  return handle;
}

template <typename Function>
Function entry(const char* name, std::string& error) {
  void* handle = module_handle(error);
  if (handle == nullptr) return nullptr;
  void* symbol = ::dlsym(handle, name);
  if (symbol == nullptr) error = std::string("no ") + name + " in the window module";
  return reinterpret_cast<Function>(symbol);
}

}  // namespace

std::unique_ptr<Backend> make_window_backend(const Settings& settings) {
  std::string error;
  const auto make = entry<decltype(&vpc_module_window_backend)>("vpc_module_window_backend", error);
  if (make == nullptr) throw std::runtime_error("cannot load the window module: " + error);
  return std::unique_ptr<Backend>(make(&settings));
}

std::unique_ptr<AudioSink> make_sdl_audio_sink() {
  std::string error;
  const auto make = entry<decltype(&vpc_module_audio_sink)>("vpc_module_audio_sink", error);
  if (make == nullptr) {
    std::fprintf(stderr, "vpc: no sound device (cannot load the window module: %s): the sound is off\n", error.c_str());
    return make_silent_sink();
  }
  return std::unique_ptr<AudioSink>(make());
}

}  // namespace vpc
