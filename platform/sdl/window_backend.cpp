// The window backend: host events, presenting at the display's rate, pacing to the wall clock.
#include <SDL.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/backend.h"
#include "platform/machine.h"
#include "platform/sdl/key_translator.h"
#include "platform/sdl/pacer.h"
#include "platform/sdl/sdl_view.h"

namespace vpc {

namespace {

constexpr int64_t kEventIntervalNs = 2'000'000;

int64_t wall_now_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

bool same_frame(const Frame& a, const Frame& b) {
  if (a.width != b.width || a.height != b.height || a.pixels != b.pixels) return false;
  for (size_t i = 0; i < a.palette.size(); ++i) {
    const Rgb &p = a.palette[i], &q = b.palette[i];
    if (p.r != q.r || p.g != q.g || p.b != q.b) return false;
  }
  return true;
}

class WindowBackend final : public Backend {
 public:
  explicit WindowBackend(const ViewOptions& options) : view_(options) {
    present_period_ns_ = 1'000'000'000 / view_.refresh_hz();
  }

  ~WindowBackend() override { write_window_place(view_.windowed_place(), view_.fullscreen()); }

  bool sync(int64_t virtual_now_ns, const std::function<Frame()>& render,
            KeyReceiver& keys) override {
    if (closed_) return false;
    int64_t now = wall_now_ns();
    if (now - last_events_ns_ >= kEventIntervalNs && !handle_events(keys, now)) return false;
    if (now >= next_present_ns_) present(render, now);

    int64_t sleep = pacer_.sleep_needed(virtual_now_ns, now);
    if (sleep == 0) return true;
    // Sleep until the virtual time is due, waking for key presses and for the display's frames.
    int64_t due = now + sleep;
    while (now < due) {
      int64_t until = std::min(due, next_present_ns_);
      if (until > now) wait_for_events(until - now);
      now = wall_now_ns();
      if (!handle_events(keys, now)) return false;
      if (now >= next_present_ns_) present(render, now);
    }
    return true;
  }

  void suspend() override {
    write_window_place(view_.windowed_place(), view_.fullscreen());
    view_.hide();
    release_keys_ = true;
  }

  void resume() override {
    view_.show();
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_KEYDOWN, SDL_TEXTINPUT);  // keys meant for the other program
    pacer_.reanchor();
    repaint_ = true;
    next_present_ns_ = 0;
  }

 private:
  // Handles every pending host event; false when the window was closed.
  bool handle_events(KeyReceiver& keys, int64_t now) {
    last_events_ns_ = now;
    if (release_keys_) {
      translator_.release_all(keys);
      release_keys_ = false;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
      if (!handle_event(event, keys)) {
        closed_ = true;
        return false;
      }
    }
    return true;
  }

  bool handle_event(const SDL_Event& event, KeyReceiver& keys) {
    switch (event.type) {
      case SDL_QUIT: return false;
      case SDL_WINDOWEVENT:
        if (event.window.windowID != view_.window_id()) return true;
        switch (event.window.event) {
          case SDL_WINDOWEVENT_CLOSE: return false;
          case SDL_WINDOWEVENT_FOCUS_LOST: translator_.release_all(keys); break;
          case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            present_period_ns_ = 1'000'000'000 / view_.refresh_hz();
            repaint_ = true;
            break;
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_RESTORED: repaint_ = true; break;
          default: break;
        }
        return true;
      case SDL_RENDER_DEVICE_RESET:
        view_.drop_textures();
        repaint_ = true;
        return true;
      case SDL_RENDER_TARGETS_RESET: repaint_ = true; return true;
      default:
        if (translator_.on_event(event, keys) == KeyAction::ToggleFullscreen) {
          view_.toggle_fullscreen();
          repaint_ = true;
        }
        return true;
    }
  }

  // Shows the frame if it changed (or the window needs painting again).
  void present(const std::function<Frame()>& render, int64_t now) {
    next_present_ns_ += present_period_ns_;
    if (next_present_ns_ <= now) next_present_ns_ = now + present_period_ns_;
    if (!view_.visible()) return;
    Frame frame = render();
    if (!repaint_ && shown_valid_ && same_frame(frame, shown_)) return;
    view_.draw(frame);
    view_.present();
    shown_ = std::move(frame);
    shown_valid_ = true;
    repaint_ = false;
  }

  // Sleeps up to ns, returning early when a host event arrives.
  static void wait_for_events(int64_t ns) {
    int whole_ms = static_cast<int>(ns / 1'000'000);
    if (whole_ms >= 1) {
      SDL_WaitEventTimeout(nullptr, whole_ms);
    } else {
      std::this_thread::sleep_for(std::chrono::nanoseconds(ns));
    }
  }

  SdlView view_;
  KeyTranslator translator_;
  Pacer pacer_;
  int64_t present_period_ns_ = 16'666'667;
  int64_t next_present_ns_ = 0;
  int64_t last_events_ns_ = 0;
  Frame shown_;
  bool shown_valid_ = false;
  bool repaint_ = true;
  bool release_keys_ = false;
  bool closed_ = false;
};

}  // namespace

std::unique_ptr<Backend> make_window_backend(const Settings& settings) {
  ViewOptions options;
  options.title = program_invocation_short_name;
  options.scale = settings.scale;
  options.fullscreen = settings.fullscreen;
  options.place = read_window_place();
  return std::make_unique<WindowBackend>(options);
}

}  // namespace vpc
