// Turns the host's key events into the machine's keys: typed characters (from text input, in
// CP437), Enter, Esc, Backspace, Tab, Ctrl+letter and the extended keys ("\0" + scan code).
// Reports presses and releases only; the host's own repeats are dropped.
#pragma once
#include <SDL.h>

#include <optional>
#include <set>
#include <string>

#include "platform/machine/backend.h"

namespace vpc {

// The machine's key for a key that is not typed text; nothing for a key typed as text or
// not known to the machine.
std::optional<std::string> special_key(SDL_Keycode sym, uint16_t mod);

enum class KeyAction { None, ToggleFullscreen };

class KeyTranslator {
 public:
  KeyAction on_event(const SDL_Event& event, KeyReceiver& keys);
  // Releases every key still held (the window lost the focus or was hidden: its releases
  // would never come).
  void release_all(KeyReceiver& keys);

 private:
  void on_text(const char* utf8, KeyReceiver& keys);

  static constexpr int kNoPress = 0x7fffffff;   // no key press waiting for its text
  static constexpr int kDropText = 0x7ffffffe;  // the press was a repeat or a special key
  std::set<int> held_;
  int text_press_ = kNoPress;
  int next_text_only_id_ = -1;  // ids for text that came without a key press (input methods)
};

}  // namespace vpc
