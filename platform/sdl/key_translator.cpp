/*
 * Pairs each SDL key press with the text input that may follow it. A press that special_key()
 * knows is reported at once; any other leaves its scancode in text_press_ until on_text() supplies
 * the character. The scancode is then the id under which press and release are reported, and held_
 * keeps the ids still down. Events must therefore arrive in SDL's order.
 */
#include "platform/sdl/key_translator.h"

#include <vector>

#include "platform/screen/cp437.h"

namespace vpc {

namespace {

// The braces build a two-character string; from a literal, the leading zero would end it at once.
std::string extended(char scan) { return std::string{'\0', scan}; }

// Keypad keys with Num Lock off act as the navigation keys.
std::optional<std::string> keypad_navigation(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_KP_8: return extended('H');
    case SDLK_KP_2: return extended('P');
    case SDLK_KP_4: return extended('K');
    case SDLK_KP_6: return extended('M');
    case SDLK_KP_7: return extended('G');
    case SDLK_KP_1: return extended('O');
    case SDLK_KP_9: return extended('I');
    case SDLK_KP_3: return extended('Q');
    case SDLK_KP_0: return extended('R');
    case SDLK_KP_PERIOD: return extended('S');
    default: return std::nullopt;
  }
}

// The lead byte gives the number of continuation bytes, each adding six bits: C3 A9 starts as 3
// and becomes (3 << 6) | 0x29 = 0xE9.
std::vector<char32_t> decode_utf8(const char* text) {
  std::vector<char32_t> out;
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  while (*p != 0) {
    char32_t cp = 0;
    int more = 0;
    if (*p < 0x80) {
      cp = *p;
    } else if ((*p & 0xE0) == 0xC0) {
      cp = *p & 0x1F;
      more = 1;
    } else if ((*p & 0xF0) == 0xE0) {
      cp = *p & 0x0F;
      more = 2;
    } else if ((*p & 0xF8) == 0xF0) {
      cp = *p & 0x07;
      more = 3;
    } else {
      ++p;  // stray byte
      continue;
    }
    ++p;
    bool whole = true;
    for (int i = 0; i < more; ++i, ++p) {
      // The closing zero fails this test too, so a cut-off sequence never reads past the end. The
      // byte that failed is not skipped but decoded as a new lead.
      if ((*p & 0xC0) != 0x80) {
        whole = false;
        break;
      }
      cp = (cp << 6) | (*p & 0x3F);
    }
    if (whole) out.push_back(cp);
  }
  return out;
}

}  // namespace

std::optional<std::string> special_key(SDL_Keycode sym, uint16_t mod) {
  switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return std::string{'\r'};
    case SDLK_ESCAPE: return std::string{'\x1b'};
    case SDLK_BACKSPACE: return std::string{'\b'};
    case SDLK_TAB: return std::string{'\t'};
    case SDLK_UP: return extended('H');
    case SDLK_DOWN: return extended('P');
    case SDLK_LEFT: return extended('K');
    case SDLK_RIGHT: return extended('M');
    case SDLK_HOME: return extended('G');
    case SDLK_END: return extended('O');
    case SDLK_PAGEUP: return extended('I');
    case SDLK_PAGEDOWN: return extended('Q');
    case SDLK_INSERT: return extended('R');
    case SDLK_DELETE: return extended('S');
    default: break;
  }
  // F1 gives ';' (0x3B) and F10 gives 'D' (0x44).
  if (sym >= SDLK_F1 && sym <= SDLK_F10) return extended(static_cast<char>(';' + (sym - SDLK_F1)));
  // Ctrl+A gives 1 and Ctrl+Z 26; with Alt also down the key is left to text input.
  if ((mod & KMOD_CTRL) && !(mod & KMOD_ALT) && sym >= SDLK_a && sym <= SDLK_z)
    return std::string{static_cast<char>(sym - SDLK_a + 1)};
  if (!(mod & KMOD_NUM)) return keypad_navigation(sym);
  return std::nullopt;
}

KeyAction KeyTranslator::on_event(const SDL_Event& event, KeyReceiver& keys) {
  switch (event.type) {
    case SDL_KEYDOWN: {
      const SDL_Keysym& ks = event.key.keysym;
      int id = static_cast<int>(ks.scancode);
      if (event.key.repeat != 0) {
        // The text input that a repeat brings has to be dropped as well.
        text_press_ = kDropText;
        return KeyAction::None;
      }
      bool enter = ks.sym == SDLK_RETURN || ks.sym == SDLK_KP_ENTER;
      if (enter && (ks.mod & KMOD_ALT)) {
        text_press_ = kDropText;
        return KeyAction::ToggleFullscreen;
      }
      if (auto key = special_key(ks.sym, ks.mod)) {
        text_press_ = kDropText;
        held_.insert(id);
        keys.key_down(*key, id);
      } else {
        text_press_ = id;  // the text input that follows names the character
      }
      return KeyAction::None;
    }
    case SDL_KEYUP: {
      int id = static_cast<int>(event.key.keysym.scancode);
      // Text arriving after the release must not be tied to this key, whose key_up would never
      // follow.
      if (text_press_ == id) text_press_ = kNoPress;
      // Only a key reported as down is reported as up.
      if (held_.erase(id) != 0) keys.key_up(id);
      return KeyAction::None;
    }
    case SDL_TEXTINPUT: on_text(event.text.text, keys); return KeyAction::None;
    default: return KeyAction::None;
  }
}

void KeyTranslator::on_text(const char* utf8, KeyReceiver& keys) {
  int press = text_press_;
  // Cleared before the early return, so one press claims or drops a single text input.
  text_press_ = kNoPress;
  if (press == kDropText) return;
  std::string chars;
  for (char32_t cp : decode_utf8(utf8)) {
    int code = unicode_to_cp437(cp);
    if (code >= 0x20 && code != 0x7F) chars.push_back(static_cast<char>(code));
  }
  if (chars.size() == 1 && press != kNoPress) {
    held_.insert(press);
    keys.key_down(chars, press);
    return;
  }
  // Text without its own key press: a press and release at once.
  for (char c : chars) {
    // Negative ids cannot meet a scancode; after -1000000 they start again at -1.
    int id = next_text_only_id_--;
    if (next_text_only_id_ < -1'000'000) next_text_only_id_ = -1;
    keys.key_down(std::string{c}, id);
    keys.key_up(id);
  }
}

void KeyTranslator::release_all(KeyReceiver& keys) {
  // A real release that still comes later finds held_ empty and is not reported twice.
  for (int id : held_) keys.key_up(id);
  held_.clear();
  text_press_ = kNoPress;
}

}  // namespace vpc
