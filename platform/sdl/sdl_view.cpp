#include "platform/sdl/sdl_view.h"

#include <SDL_syswm.h>
#ifdef VPC_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace vpc {

namespace {

[[noreturn]] void sdl_failure(const char* what) { throw std::runtime_error(std::string(what) + ": " + SDL_GetError()); }

Size usable_display_size() {
  SDL_Rect bounds;
  if (SDL_GetDisplayUsableBounds(0, &bounds) == 0) return {bounds.w, bounds.h};
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0) return {mode.w, mode.h};
  return {};
}

}  // namespace

void keep_default_signals() {
  // SDL would turn SIGTERM and SIGINT into a quit event, which a program waiting for the one it
  // started never reads: they end the program, as they end any other.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

namespace {

// Whether a window manager looks after the windows (it would make a window fullscreen).
bool window_manager_runs(SDL_Window* window) {
#ifdef VPC_HAVE_X11
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return true;
  Display* display = info.info.x11.display;
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                        &format, &count, &after, &data) == Success &&
                     count == 1;
  if (data != nullptr) XFree(data);
  return found;
#else
  (void)window;
  return true;
#endif
}

// The window's WM_CLASS: the desktop groups and names the windows by it. (SDL would set the
// executable's file name as both instance and class.) Set before the window is first shown.
void set_window_class(SDL_Window* window, const std::string& instance) {
#ifdef VPC_HAVE_X11
  if (instance.empty()) return;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
  std::string name = instance, class_name = "Bruvio";
  XClassHint hint{name.data(), class_name.data()};
  XSetClassHint(info.info.x11.display, info.info.x11.window, &hint);
#else
  (void)window;
  (void)instance;
#endif
}

void set_window_icon(SDL_Window* window, const std::optional<Icon>& icon) {
  if (!icon) return;
  std::vector<uint32_t> pixels = icon->argb;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon->width, icon->height, 32,
                                                            icon->width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

// SDL's stand-in drivers that show nothing to anyone.
bool invisible_driver(const char* driver) {
  return driver == nullptr || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
         std::strcmp(driver, "evdev") == 0;
}

// Opens SDL's video on a real display; a driver that shows nothing counts only when the person
// asked for it by name.
void open_video() {
  keep_default_signals();
  const bool named = std::getenv("SDL_VIDEODRIVER") != nullptr;
  // Without a display SDL would try every driver it has, some of them with messages of their own.
  if (!named && std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) throw NoDisplay();
  // An X display alone: its own driver, never one of SDL's others in its place (now and then,
  // on a loaded machine, SDL's own choice ended on its invisible driver).
  if (!named && std::getenv("WAYLAND_DISPLAY") == nullptr)
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_DEFAULT);
  // A display that refuses a connection now and then (seen with Xvfb on a loaded machine) gets
  // a few more tries before the program gives up.
  for (int attempt = 1; SDL_InitSubSystem(SDL_INIT_VIDEO) != 0; ++attempt) {
    if (attempt == 5) {
      if (named) sdl_failure("video");
      throw NoDisplay();
    }
    SDL_Delay(static_cast<Uint32>(10 << attempt));
  }
  if (!named && invisible_driver(SDL_GetCurrentVideoDriver())) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw NoDisplay();
  }
  // On X11 the window's surface goes straight to the server through shared memory; SDL's
  // default would draw it through a GL texture, which costs a context and, on a software GL,
  // several passes over the picture. (Elsewhere the surface needs SDL's texture.)
  if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0)
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
}

}  // namespace

NoDisplay::NoDisplay()
    : std::runtime_error(std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr
                             ? "no display (DISPLAY is not set)"
                             : std::string("no display could be opened (") + SDL_GetError() + ")") {}

SdlView::SdlView(const ViewOptions& options) {
  open_video();
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  Size size;
  if (options.place) {
    x = options.place->x;
    y = options.place->y;
    size = {options.place->w, options.place->h};
  } else {
    size = initial_window_size(options.scale, usable_display_size());
  }
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  window_ = SDL_CreateWindow(options.title.c_str(), x, y, size.w, size.h, flags);
  if (window_ == nullptr) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    sdl_failure("window");
  }
  managed_ = window_manager_runs(window_);
  set_window_class(window_, options.instance);
  set_window_icon(window_, options.icon);
  // The games take no mouse input: no pointer over the window, in it or fullscreen.
  SDL_ShowCursor(SDL_DISABLE);
  windowed_ = {x, y, size.w, size.h};
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  window_id_ = SDL_GetWindowID(window_);
  input_wait_.emplace(window_);
  x_present_.emplace(window_);
  SDL_SetWindowMinimumSize(window_, 320, 240);
  if (options.fullscreen) enter_fullscreen();
  SDL_ShowWindow(window_);
  // The first pixel: the black window at once, before the program draws.
  if (SDL_Surface* s = SDL_GetWindowSurface(window_)) {
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
    SDL_UpdateWindowSurface(window_);
  }
  SDL_StartTextInput();
}

SdlView::~SdlView() {
  x_present_.reset();
  if (shadow_ != nullptr) SDL_FreeSurface(shadow_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The surface to draw into: the window's own when its pixels are 32 bits, else a 32-bit copy
// that present() converts.
SDL_Surface* SdlView::target(SDL_Surface* window_surface) {
  if (window_surface->format->BytesPerPixel == 4) return window_surface;
  if (shadow_ == nullptr || shadow_->w != window_surface->w || shadow_->h != window_surface->h) {
    if (shadow_ != nullptr) SDL_FreeSurface(shadow_);
    shadow_ = SDL_CreateRGBSurfaceWithFormat(0, window_surface->w, window_surface->h, 32, SDL_PIXELFORMAT_ARGB8888);
  }
  return shadow_;
}

bool SdlView::draw(const Frame& frame, bool whole) {
  SDL_Surface* window_surface = SDL_GetWindowSurface(window_);
  if (window_surface == nullptr) return false;
  SDL_Surface* s = target(window_surface);
  if (s == nullptr) return false;
  const Size size{s->w, s->h};
  if (window_surface != surface_ || size != surface_size_) {
    whole = true;
    surface_ = window_surface;
    surface_size_ = size;
  }
  const bool shown = frame.width > 0 && frame.height > 0 &&
                     frame.pixels.size() >= static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height);
  if (whole || !shown) {
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));  // the bars (or nothing to show yet)
    pending_.assign(1, SDL_Rect{0, 0, size.w, size.h});
    if (!shown) return true;
  }
  const Rect picture = letterbox_4x3(size.w, size.h);
  std::array<uint32_t, 256> colours;
  for (size_t i = 0; i < colours.size(); ++i)
    colours[i] = SDL_MapRGB(s->format, frame.palette[i].r, frame.palette[i].g, frame.palette[i].b);

  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
  const int pitch = s->pitch / 4;
  uint32_t* origin = static_cast<uint32_t*>(s->pixels) + static_cast<std::ptrdiff_t>(picture.y) * pitch + picture.x;
  const std::vector<Rect>& changed = scaler_.draw(frame, {picture.w, picture.h}, colours, origin, pitch, whole);
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  if (!whole)
    for (const Rect& r : changed) pending_.push_back({picture.x + r.x, picture.y + r.y, r.w, r.h});
  return !pending_.empty();
}

void SdlView::present() {
  if (pending_.empty()) return;
  const int count = static_cast<int>(pending_.size());
  if (shadow_ != nullptr && surface_ != nullptr)
    for (SDL_Rect& r : pending_) SDL_BlitSurface(shadow_, &r, surface_, &r);
  if (!x_present_->put(surface_, pending_.data(), count)) SDL_UpdateWindowSurfaceRects(window_, pending_.data(), count);
  pending_.clear();
}

std::vector<uint32_t> SdlView::read_pixels(Size& size) {
  std::vector<uint32_t> pixels;
  SDL_Surface* s = shadow_ != nullptr ? shadow_ : surface_;
  if (s == nullptr) return pixels;
  size = {s->w, s->h};
  pixels.resize(static_cast<size_t>(size.w) * static_cast<size_t>(size.h));
  if (SDL_ConvertPixels(s->w, s->h, s->format->format, s->pixels, s->pitch, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                        size.w * 4) != 0)
    pixels.clear();
  return pixels;
}

bool SdlView::fullscreen() const {
  return filled_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// Without a window manager nobody answers SDL's request for fullscreen and the window keeps its
// size: the window itself is laid over the whole display instead, and put back after.
void SdlView::enter_fullscreen() {
  if (managed_) {
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  SDL_Rect display;
  if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display) != 0) return;
  SDL_SetWindowPosition(window_, display.x, display.y);
  SDL_SetWindowSize(window_, display.w, display.h);
  filled_ = true;
}

void SdlView::toggle_fullscreen() {
  if (!fullscreen()) {
    windowed_ = windowed_place();
    enter_fullscreen();
  } else if (filled_) {
    filled_ = false;
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
  } else {
    SDL_SetWindowFullscreen(window_, 0);
  }
}

WindowPlace SdlView::windowed_place() const {
  if (fullscreen()) return windowed_;
  WindowPlace p;
  SDL_GetWindowPosition(window_, &p.x, &p.y);
  SDL_GetWindowSize(window_, &p.w, &p.h);
  // A new window is placed by its frame's corner; the position read back is the inside's.
  int top = 0, left = 0;
  if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0) {
    p.x -= left;
    p.y -= top;
  }
  return p;
}

void SdlView::hide() {
  windowed_ = windowed_place();
  SDL_HideWindow(window_);
}

void SdlView::show() {
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
}

bool SdlView::visible() const {
  Uint32 flags = SDL_GetWindowFlags(window_);
  return (flags & SDL_WINDOW_SHOWN) != 0 && (flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

int SdlView::refresh_hz() const {
  int display = SDL_GetWindowDisplayIndex(window_);
  SDL_DisplayMode mode;
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
  return 60;
}

}  // namespace vpc
