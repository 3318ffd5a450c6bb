/*
 * Sleeps until the window may have input, on the X11 connection when there is one and otherwise
 * through SDL, where the answer is always true.
 */
#include "platform/sdl/input_wait.h"

#include <SDL_syswm.h>
#ifdef VPC_HAVE_X11
#include <X11/Xlib.h>
#include <poll.h>
#endif

namespace vpc {

InputWait::InputWait(SDL_Window* window) {
#ifdef VPC_HAVE_X11
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11)
    display_ = info.info.x11.display;
#else
  (void)window;
#endif
}

bool InputWait::wait(int timeout_ms) {
#ifdef VPC_HAVE_X11
  if (display_ != nullptr) {
    // Events SDL queued itself (a window's own changes) or that Xlib has already read.
    if (SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 0) return true;
    // Requests still buffered in Xlib must reach the server before the sleep, or their replies
    // could not end it.
    XFlush(display_);
    if (XEventsQueued(display_, QueuedAfterReading) > 0) return true;
    pollfd connection{ConnectionNumber(display_), POLLIN, 0};
    // Only a timeout gives 0; an error such as an interrupting signal (-1) counts as possible
    // input.
    return poll(&connection, 1, timeout_ms) != 0;
  }
#endif
  SDL_WaitEventTimeout(nullptr, timeout_ms);
  return true;
}

}  // namespace vpc
