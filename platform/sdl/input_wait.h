// Waits for the window's host input without pumping SDL's events: on X11 it sleeps on the
// display connection itself, so a wait that ends with nothing on the connection costs one
// poll() instead of SDL's several rounds over the connection.
#pragma once
#include <SDL.h>

struct _XDisplay;  // Xlib's Display

namespace vpc {

class InputWait {
 public:
  explicit InputWait(SDL_Window* window);
  // Sleeps for at most `timeout_ms`, less when input arrives. False when it is sure that no
  // host event came (none read, none queued, nothing on the connection); true otherwise, and
  // then SDL's events are to be pumped.
  bool wait(int timeout_ms);

 private:
  _XDisplay* display_ = nullptr;  // the X connection, when the window is on X11
};

}  // namespace vpc
