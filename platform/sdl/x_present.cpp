/*
 * Sends small changed parts of a window's surface straight to the X server over the connection SDL
 * already holds. The constructor sets up the connection state only when each X step succeeds, and
 * put refuses whenever that state is absent. Between calls an image header is kept over the
 * surface's pixels. Built without X11, put always refuses, which leaves the drawing to the
 * caller's other path.
 */
#include "platform/sdl/x_present.h"

#include <SDL_syswm.h>
#ifdef VPC_HAVE_X11
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace vpc {

#ifdef VPC_HAVE_X11

// The display and window are borrowed from SDL and are not closed here; the GC and the image
// header are owned. The destructor still uses the display, so this must go before SDL closes it.
struct XPresent::Connection {
  Display* display = nullptr;
  Window window = 0;
  GC gc = nullptr;
  Visual* visual = nullptr;
  int depth = 0;
  XImage* image = nullptr;  // over the surface's pixels, which stay the surface's
  const void* image_pixels = nullptr;
  int image_w = 0, image_h = 0, image_pitch = 0;

  ~Connection() {
    drop_image();
    if (gc != nullptr) XFreeGC(display, gc);
  }
  void drop_image() {
    if (image == nullptr) return;
    // XDestroyImage frees the data pointer too, so it is cleared first to leave the surface's
    // memory alone.
    image->data = nullptr;
    XDestroyImage(image);
    image = nullptr;
  }
  // The image header over the surface's pixels, made again when the surface changed.
  XImage* image_of(SDL_Surface* s) {
    // New pixel contents need no new header, because it only points at them; a moved or resized
    // buffer does.
    if (image != nullptr && image_pixels == s->pixels && image_w == s->w && image_h == s->h && image_pitch == s->pitch)
      return image;
    drop_image();
    image = XCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, 0, static_cast<char*>(s->pixels),
                         static_cast<unsigned>(s->w), static_cast<unsigned>(s->h), 32, s->pitch);
    if (image == nullptr) return nullptr;
    image->byte_order = SDL_BYTEORDER == SDL_BIG_ENDIAN ? MSBFirst : LSBFirst;  // the pixels as the host keeps them
    image_pixels = s->pixels;
    image_w = s->w;
    image_h = s->h;
    image_pitch = s->pitch;
    return image;
  }
};

XPresent::XPresent(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL requires the version to be filled in before the query, which otherwise fails.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
  XWindowAttributes attributes;
  if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0) return;
  auto x = std::make_unique<Connection>();
  x->display = info.info.x11.display;
  x->window = info.info.x11.window;
  x->visual = attributes.visual;
  x->depth = attributes.depth;
  x->gc = XCreateGC(x->display, x->window, 0, nullptr);
  if (x->gc != nullptr) x_ = std::move(x);
}

XPresent::~XPresent() = default;

bool XPresent::put(SDL_Surface* surface, const SDL_Rect* rects, int count) {
  if (!x_ || surface == nullptr || surface->format->BytesPerPixel != 4) return false;
  // Large changes go through SDL's shared memory, cheaper than copying them over the socket.
  int64_t area = 0;
  for (int i = 0; i < count; ++i) area += static_cast<int64_t>(rects[i].w) * rects[i].h;
  // The area is summed before clipping, and overlaps count twice. One 256x256 rectangle is exactly
  // 65536 pixels and still passes.
  if (area > kMostPixels) return false;
  const Visual* v = x_->visual;
  if (v->red_mask != surface->format->Rmask || v->green_mask != surface->format->Gmask ||
      v->blue_mask != surface->format->Bmask)
    return false;
  XImage* image = x_->image_of(surface);
  if (image == nullptr) return false;
  for (int i = 0; i < count; ++i) {
    SDL_Rect r = rects[i];
    SDL_Rect whole{0, 0, surface->w, surface->h};
    // Clipping keeps XPutImage from reading outside the surface; a rectangle wholly outside is
    // skipped.
    if (SDL_IntersectRect(&r, &whole, &r) != SDL_TRUE) continue;
    XPutImage(x_->display, x_->window, x_->gc, image, r.x, r.y, r.x, r.y, static_cast<unsigned>(r.w),
              static_cast<unsigned>(r.h));
  }
  // Pushes the buffered requests out without waiting for the server to answer.
  XFlush(x_->display);
  return true;
}

#else

struct XPresent::Connection {};
XPresent::XPresent(SDL_Window*) {}
XPresent::~XPresent() = default;
bool XPresent::put(SDL_Surface*, const SDL_Rect*, int) { return false; }

#endif

}  // namespace vpc
