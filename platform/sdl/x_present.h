// Shows rectangles of the window's surface on X11 by XPutImage: the pixels travel in the
// request itself, so the surface may be drawn into again at once and nothing waits for the
// server. (SDL's own update waits for a round trip after every frame, for its shared memory.)
#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>

namespace vpc {

class XPresent {
 public:
  // Takes the window's X connection; does nothing when the window is not on X11.
  explicit XPresent(SDL_Window* window);
  ~XPresent();
  XPresent(const XPresent&) = delete;
  XPresent& operator=(const XPresent&) = delete;

  // Sends the rectangles of `surface` (the window's own) to the window. False when it does not
  // (not on X11, pixels of another layout than the window's, or more than kMostPixels of them):
  // SDL's update is then needed.
  bool put(SDL_Surface* surface, const SDL_Rect* rects, int count);
  static constexpr int64_t kMostPixels = 64 * 1024;

 private:
  struct Connection;
  std::unique_ptr<Connection> x_;
};

}  // namespace vpc
