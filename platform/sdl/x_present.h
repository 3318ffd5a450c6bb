// Shows rectangles of the window's surface on X11 by XPutImage: the pixels travel in the
// request itself, so the surface may be drawn into again at once and nothing waits for the
// server. (SDL's own update waits for a round trip after every frame, for its shared memory.)
#pragma once
#include <SDL.h>

#include <memory>

namespace vpc {

class XPresent {
 public:
  // Takes the window's X connection; does nothing when the window is not on X11.
  explicit XPresent(SDL_Window* window);
  ~XPresent();
  XPresent(const XPresent&) = delete;
  XPresent& operator=(const XPresent&) = delete;

  // Sends the rectangles of `surface` (the window's own) to the window. False when it cannot
  // (not on X11, or pixels of another layout than the window's): SDL's update is then needed.
  bool put(SDL_Surface* surface, const SDL_Rect* rects, int count);

 private:
  struct Connection;
  std::unique_ptr<Connection> x_;
};

}  // namespace vpc
