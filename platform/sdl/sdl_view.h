// The window and how a frame is drawn into it: the frame's colour numbers become a texture at
// the frame's size, which is enlarged by whole numbers (nearest neighbour) to about the size of
// the 4:3 picture, then scaled with linear filtering into that picture between black bars.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/frame.h"
#include "platform/sdl/view_geometry.h"
#include "platform/sdl/window_place.h"

namespace vpc {

struct ViewOptions {
  std::string title;
  int scale = 0;                 // 0: from the display
  bool fullscreen = false;       // desktop fullscreen
  std::optional<WindowPlace> place;  // taken over from the program that started this one
};

class SdlView {
 public:
  // Opens the window (initialising SDL's video); throws std::runtime_error when it cannot.
  explicit SdlView(const ViewOptions& options);
  ~SdlView();
  SdlView(const SdlView&) = delete;
  SdlView& operator=(const SdlView&) = delete;

  // Draws the frame into the back buffer (shown by present()).
  void draw(const Frame& frame);
  void present();
  // The back buffer as 0xAARRGGBB pixels, `size` set to its size (for tests; call before present).
  std::vector<uint32_t> read_pixels(Size& size);

  void toggle_fullscreen();
  bool fullscreen() const;
  // The window's place when not fullscreen.
  WindowPlace windowed_place() const;
  void hide();
  void show();
  bool visible() const;
  // The display's refresh rate in hertz (60 when the display does not tell).
  int refresh_hz() const;
  uint32_t window_id() const { return window_id_; }
  // Textures are gone with the render device (SDL_RENDER_DEVICE_RESET).
  void drop_textures();

 private:
  void fit_textures(Size frame, Size picture);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* frame_texture_ = nullptr;     // frame size, streaming, nearest neighbour
  SDL_Texture* prescaled_texture_ = nullptr;  // whole-number enlargement, linear filtering
  Size frame_size_;
  Size prescaled_size_;
  Size max_texture_{16384, 16384};
  bool targets_ = false;
  uint32_t window_id_ = 0;
  WindowPlace windowed_;  // kept while fullscreen
};

}  // namespace vpc
