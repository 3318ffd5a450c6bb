#include "platform/sdl/sdl_view.h"

#include <algorithm>
#include <stdexcept>

namespace vpc {

namespace {

[[noreturn]] void sdl_failure(const char* what) {
  throw std::runtime_error(std::string("cannot open the window: ") + what + ": " + SDL_GetError());
}

Size usable_display_size() {
  SDL_Rect bounds;
  if (SDL_GetDisplayUsableBounds(0, &bounds) == 0) return {bounds.w, bounds.h};
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0) return {mode.w, mode.h};
  return {};
}

}  // namespace

SdlView::SdlView(const ViewOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) sdl_failure("video");
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  Size size;
  if (options.place) {
    x = options.place->x;
    y = options.place->y;
    size = {options.place->w, options.place->h};
  } else {
    size = initial_window_size(options.scale, usable_display_size());
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options.title.c_str(), x, y, size.w, size.h, flags);
  if (window_ == nullptr) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    sdl_failure("window");
  }
  windowed_ = {x, y, size.w, size.h};
  if (options.fullscreen && !options.place) {
    Size display = usable_display_size();
    windowed_.x = std::max(0, (display.w - size.w) / 2);
    windowed_.y = std::max(0, (display.h - size.h) / 2);
  } else if (!options.fullscreen) {
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  }
  window_id_ = SDL_GetWindowID(window_);
  SDL_SetWindowMinimumSize(window_, 320, 240);

  // No vsync: the backend presents at the display's rate itself, so presenting never blocks
  // the program.
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ == nullptr) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    sdl_failure("renderer");
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0)
    max_texture_ = {info.max_texture_width, info.max_texture_height};
  targets_ = SDL_RenderTargetSupported(renderer_) == SDL_TRUE;

  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_ShowWindow(window_);
  SDL_RenderPresent(renderer_);
  SDL_StartTextInput();
}

SdlView::~SdlView() {
  drop_textures();
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlView::drop_textures() {
  if (frame_texture_ != nullptr) SDL_DestroyTexture(frame_texture_);
  if (prescaled_texture_ != nullptr) SDL_DestroyTexture(prescaled_texture_);
  frame_texture_ = prescaled_texture_ = nullptr;
  frame_size_ = prescaled_size_ = {};
}

void SdlView::fit_textures(Size frame, Size picture) {
  if (frame_texture_ == nullptr || frame_size_ != frame) {
    if (frame_texture_ != nullptr) SDL_DestroyTexture(frame_texture_);
    frame_texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STREAMING, frame.w, frame.h);
    if (frame_texture_ == nullptr) sdl_failure("texture");
    SDL_SetTextureScaleMode(frame_texture_, SDL_ScaleModeNearest);
    frame_size_ = frame;
  }
  if (!targets_) return;
  Size factors = prescale_factors(frame, picture, max_texture_);
  Size prescaled{frame.w * factors.w, frame.h * factors.h};
  if (prescaled_texture_ == nullptr || prescaled_size_ != prescaled) {
    if (prescaled_texture_ != nullptr) SDL_DestroyTexture(prescaled_texture_);
    prescaled_texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, prescaled.w, prescaled.h);
    if (prescaled_texture_ == nullptr) sdl_failure("texture");
    SDL_SetTextureScaleMode(prescaled_texture_, SDL_ScaleModeLinear);
    prescaled_size_ = prescaled;
  }
}

void SdlView::draw(const Frame& frame) {
  if (frame.width <= 0 || frame.height <= 0 ||
      frame.pixels.size() < static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height)) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);  // nothing to show yet
    SDL_RenderClear(renderer_);
    return;
  }
  int out_w = 0, out_h = 0;
  SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
  Rect picture = letterbox_4x3(out_w, out_h);
  fit_textures({frame.width, frame.height}, {picture.w, picture.h});

  void* locked = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(frame_texture_, nullptr, &locked, &pitch) != 0) return;
  uint32_t argb[256];
  for (size_t i = 0; i < 256; ++i) {
    const Rgb& c = frame.palette[i];
    argb[i] = 0xFF000000u | uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | uint32_t{c.b};
  }
  const uint8_t* src = frame.pixels.data();
  for (int y = 0; y < frame.height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(locked) + y * pitch);
    for (int x = 0; x < frame.width; ++x) row[x] = argb[*src++];
  }
  SDL_UnlockTexture(frame_texture_);

  SDL_Rect dst{picture.x, picture.y, picture.w, picture.h};
  SDL_Texture* shown = frame_texture_;
  if (prescaled_texture_ != nullptr && SDL_SetRenderTarget(renderer_, prescaled_texture_) == 0) {
    SDL_RenderCopy(renderer_, frame_texture_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    shown = prescaled_texture_;
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, shown, nullptr, &dst);
}

void SdlView::present() { SDL_RenderPresent(renderer_); }

std::vector<uint32_t> SdlView::read_pixels(Size& size) {
  SDL_GetRendererOutputSize(renderer_, &size.w, &size.h);
  std::vector<uint32_t> pixels(static_cast<size_t>(size.w) * static_cast<size_t>(size.h));
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                           size.w * 4) != 0)
    pixels.clear();
  return pixels;
}

bool SdlView::fullscreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlView::toggle_fullscreen() {
  if (fullscreen()) {
    SDL_SetWindowFullscreen(window_, 0);
  } else {
    windowed_ = windowed_place();
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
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
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
    return mode.refresh_rate;
  return 60;
}

}  // namespace vpc
