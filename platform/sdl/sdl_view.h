// The window and how a frame is drawn into it: the processor scales the frame's colour numbers
// straight into the window's own surface (whole-number enlargement, then a linear step to the
// 4:3 picture between black bars) and hands the window system only the rectangles that changed.
// No GPU context is made: it would cost more than the drawing, and with a software GL it would
// draw the same picture several times over.
#pragma once
#include <SDL.h>

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/screen/frame.h"
#include "platform/screen/window_icon.h"
#include "platform/sdl/frame_scaler.h"
#include "platform/sdl/input_wait.h"
#include "platform/sdl/view_geometry.h"
#include "platform/sdl/window_place.h"
#include "platform/sdl/x_present.h"

namespace vpc {

struct ViewOptions {
  std::string title;
  std::string instance;  // the window's class instance (its class is "Bruvio"); empty: SDL's
  std::optional<Icon> icon;
  int scale = 0;                     // 0: from the display
  bool fullscreen = false;           // desktop fullscreen
  std::optional<WindowPlace> place;  // taken over from the program that started this one
};

// Leaves SIGTERM and SIGINT to end the process; call before SDL starts a subsystem.
void keep_default_signals();

// There is no display to open a window on.
class NoDisplay : public std::runtime_error {
 public:
  NoDisplay();
};

class SdlView {
 public:
  // Opens the window (initialising SDL's video); throws std::runtime_error when it cannot.
  explicit SdlView(const ViewOptions& options);
  ~SdlView();
  SdlView(const SdlView&) = delete;
  SdlView& operator=(const SdlView&) = delete;

  // Draws into the window's surface what changed since the last frame, or everything when
  // `whole` (shown by present()). False when nothing changed.
  bool draw(const Frame& frame, bool whole = false);
  void present();
  // The surface as 0xAARRGGBB pixels, `size` set to its size (for tests; call before present).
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
  // Sleeps at most `timeout_ms`, less when host input arrives; false when surely none came.
  bool wait_for_input(int timeout_ms) { return input_wait_->wait(timeout_ms); }
  // The window's size changed; the next draw repaints it whole.
  void resized() { surface_ = nullptr; }

 private:
  SDL_Surface* target(SDL_Surface* window_surface);
  void enter_fullscreen();

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // the window's surface as last drawn into
  SDL_Surface* shadow_ = nullptr;   // 32-bit copy, for a window surface of another depth
  Size surface_size_;
  FrameScaler scaler_;
  std::optional<InputWait> input_wait_;
  std::optional<XPresent> x_present_;  // released before the window
  std::vector<SDL_Rect> pending_;      // drawn, not yet presented
  uint32_t window_id_ = 0;
  WindowPlace windowed_;  // kept while fullscreen
  bool managed_ = true;   // a window manager runs
  bool filled_ = false;   // fullscreen by covering the display (no window manager)
};

}  // namespace vpc
