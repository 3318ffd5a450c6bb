// The window backend: host events, presenting what changed, pacing to the wall clock.
#include <SDL.h>

#include <chrono>

#include "platform/machine/backend.h"
#include "platform/machine/machine.h"
#include "platform/sdl/key_translator.h"
#include "platform/sdl/module.h"
#include "platform/sdl/pacer.h"
#include "platform/sdl/sdl_view.h"

namespace vpc {

namespace {

// While the program runs without sleeping, host events are read this often.
constexpr int64_t kEventIntervalNs = 2'000'000;
// While no host input arrives, SDL's events are still pumped this often.
constexpr int64_t kQuietEventIntervalNs = 50'000'000;
// After a key press the machine syncs this often, so that the frame the key changed is shown
// as soon as it is drawn.
constexpr int64_t kAfterKeyPeriodNs = 1'000'000;
// How long a pressed key may wait for the program to read it, and how long after the read
// what the program draws is shown at once (each time the picture stands still for a sync).
constexpr int64_t kKeyReadWithinNs = 200'000'000;
constexpr int64_t kShownAtOnceNs = 50'000'000;

int64_t wall_now_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Passes keys on and notes that one went down.
struct NotingKeys final : KeyReceiver {
  explicit NotingKeys(KeyReceiver& keys) : inner(keys) {}
  void key_down(const std::string& key, int host_id) override {
    pressed = true;
    inner.key_down(key, host_id);
  }
  void key_up(int host_id) override { inner.key_up(host_id); }
  bool keys_waiting() const override { return inner.keys_waiting(); }
  KeyReceiver& inner;
  bool pressed = false;
};

class WindowBackend final : public Backend {
 public:
  explicit WindowBackend(const ViewOptions& options) : view_(options) {
    present_period_ns_ = 1'000'000'000 / view_.refresh_hz();
  }

  ~WindowBackend() override { write_window_place(view_.windowed_place(), view_.fullscreen()); }

  bool sync(int64_t virtual_now_ns, uint64_t frame_version, const std::function<const Frame&()>& render,
            KeyReceiver& keys) override {
    if (closed_) return false;
    int64_t now = wall_now_ns();
    if (now - last_looked_ns_ >= kEventIntervalNs && !handle_events(keys, now)) return false;
    follow_key(keys, frame_version, now);
    present_if_due(frame_version, render, now);
    last_version_ = frame_version;

    // Sleep until the virtual time is due, waking for host events and, when a changed frame
    // waits, for the display's next frame.
    for (int64_t sleep = pacer_.sleep_needed(virtual_now_ns, now); sleep > 0;
         sleep = pacer_.sleep_needed(virtual_now_ns, now)) {
      int64_t until = now + sleep;
      if (frame_waits(frame_version) && view_.visible()) until = std::min(until, std::max(next_present_ns_, now + 1));
      key_woke_ = false;
      const bool input =
          view_.wait_for_input(static_cast<int>(std::max<int64_t>(1, (until - now + 999'999) / 1'000'000)));
      now = wall_now_ns();
      // A wait that saw nothing arrive skips SDL's rounds over the connection; they still run
      // after every wait while a key is followed (an input method's text comes by SDL's own
      // rounds) and now and then for what else SDL does in them.
      if (input || key_ != KeyState::None || now - last_events_ns_ >= kQuietEventIntervalNs) {
        if (!handle_events(keys, now)) return false;
      } else {
        last_looked_ns_ = now;
      }
      // A key press ends the wait: the program takes it now, and its time is tied to this moment.
      if (key_woke_) {
        pacer_.reanchor();
        break;
      }
      follow_key(keys, frame_version, now);
      present_if_due(frame_version, render, now);
    }
    return true;
  }

  int64_t sync_period_ns() const override { return key_ != KeyState::None ? kAfterKeyPeriodNs : present_period_ns_; }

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
    last_events_ns_ = last_looked_ns_ = now;
    NotingKeys noting(keys);
    if (release_keys_) {
      translator_.release_all(noting);
      release_keys_ = false;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
      if (!handle_event(event, noting)) {
        closed_ = true;
        return false;
      }
    }
    if (noting.pressed) {
      key_ = KeyState::Waiting;
      key_until_ = now + kKeyReadWithinNs;
      key_woke_ = true;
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
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            view_.resized();
            repaint_ = true;
            break;
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_RESTORED: repaint_ = true; break;
          default: break;
        }
        return true;
      default:
        if (translator_.on_event(event, keys) == KeyAction::ToggleFullscreen) {
          view_.toggle_fullscreen();
          repaint_ = true;
        }
        return true;
    }
  }

  // Follows a pressed key: waiting in the buffer, read by the program, and what the program drew
  // after that.
  void follow_key(const KeyReceiver& keys, uint64_t frame_version, int64_t now) {
    if (key_ != KeyState::None && now >= key_until_) key_ = KeyState::None;
    if (key_ == KeyState::Waiting && !keys.keys_waiting()) {
      key_ = KeyState::Read;
      key_version_ = frame_version;
      key_until_ = now + kShownAtOnceNs;
    }
  }

  bool frame_waits(uint64_t frame_version) const { return repaint_ || frame_version != shown_version_; }

  // Shows the frame when it changed and the display is due for a frame, or at once when the
  // program drew it after reading a key and has stopped drawing for a moment.
  void present_if_due(uint64_t frame_version, const std::function<const Frame&()>& render, int64_t now) {
    if (!frame_waits(frame_version)) return;
    const bool key_frame = key_ == KeyState::Read && frame_version != key_version_ && frame_version == last_version_;
    if (!key_frame && now < next_present_ns_) return;
    if (!view_.visible()) return;
    next_present_ns_ = std::max(next_present_ns_ + present_period_ns_, now + present_period_ns_ / 2);
    if (view_.draw(render(), repaint_)) view_.present();
    shown_version_ = frame_version;
    repaint_ = false;
  }

  SdlView view_;
  KeyTranslator translator_;
  Pacer pacer_;
  int64_t present_period_ns_ = 16'666'667;
  int64_t next_present_ns_ = 0;
  int64_t last_events_ns_ = 0;  // SDL's events last pumped
  int64_t last_looked_ns_ = 0;  // the same, or the display's connection last seen quiet
  uint64_t shown_version_ = 0;
  uint64_t last_version_ = 0;  // at the previous sync
  enum class KeyState { None, Waiting, Read };
  KeyState key_ = KeyState::None;
  uint64_t key_version_ = 0;  // when the program read the key
  int64_t key_until_ = 0;     // when the present state ends
  bool key_woke_ = false;
  bool repaint_ = true;
  bool release_keys_ = false;
  bool closed_ = false;
};

}  // namespace

std::unique_ptr<Backend> make_sdl_window_backend(const Settings& settings) {
  ViewOptions options;
  options.title = settings.title;
  options.instance = settings.program;
  if (!settings.icon_picture.empty()) options.icon = load_icon(settings.icon_picture, settings.icon_mode);
  options.scale = settings.scale;
  options.fullscreen = settings.fullscreen;
  options.place = read_window_place();
  return std::make_unique<WindowBackend>(options);
}

}  // namespace vpc
