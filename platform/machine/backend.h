// What shows the machine to a person: a window, or nothing (headless).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/screen/frame.h"

namespace vpc {

struct Settings;

// Receives the keys a person presses on the host. Key repeat is made by the keyboard on the
// virtual clock, so the backend reports presses and releases only (never the host's repeats).
class KeyReceiver {
 public:
  virtual ~KeyReceiver() = default;
  // `key` is the machine's key: one CP437 character, or "\0" followed by a scan code.
  // `host_id` identifies the physical key for the matching release.
  virtual void key_down(const std::string& key, int host_id) = 0;
  virtual void key_up(int host_id) = 0;
  // Whether keys wait in the buffer for the program (it has not yet read them).
  virtual bool keys_waiting() const { return false; }
};

class Backend {
 public:
  virtual ~Backend() = default;
  // Called as the virtual clock moves, at least every sync_period_ns() of virtual time; must be
  // cheap when there is nothing to do. Handles host events (keys to `keys`), presents the screen
  // when `frame_version` (which grows whenever the picture changes) differs from the one shown
  // and the display is due for a frame (`render` is called only then), and sleeps while virtual
  // time is ahead of the wall clock. Returns false when the person closed the window.
  virtual bool sync(int64_t virtual_now_ns, uint64_t frame_version, const std::function<const Frame&()>& render,
                    KeyReceiver& keys) = 0;
  // How much virtual time may pass before the next sync.
  virtual int64_t sync_period_ns() const { return 1'000'000; }
  // Hides the window while another program runs (run_and_wait), and shows it again.
  virtual void suspend() = 0;
  virtual void resume() = 0;
};

std::unique_ptr<Backend> make_headless_backend();
std::unique_ptr<Backend> make_window_backend(const Settings& settings);

}  // namespace vpc
