#include "platform/sdl/key_translator.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/screen/cp437.h"

namespace vpc {
namespace {

// Records what reaches the machine, as "down KEY id" / "up id" with the key in printable form.
struct RecordingKeys : KeyReceiver {
  std::vector<std::string> log;
  static std::string show(const std::string& key) {
    std::string out;
    for (unsigned char c : key) {
      if (c >= 0x20 && c < 0x7F) {
        out += static_cast<char>(c);
      } else {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\%d", c);
        out += buf;
      }
    }
    return out;
  }
  void key_down(const std::string& key, int host_id) override {
    log.push_back("down " + show(key) + " " + std::to_string(host_id));
  }
  void key_up(int host_id) override { log.push_back("up " + std::to_string(host_id)); }
};

SDL_Event key_event(Uint32 type, SDL_Scancode sc, SDL_Keycode sym, Uint16 mod = KMOD_NONE, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = sc;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}
SDL_Event down(SDL_Scancode sc, SDL_Keycode sym, Uint16 mod = KMOD_NONE, bool repeat = false) {
  return key_event(SDL_KEYDOWN, sc, sym, mod, repeat);
}
SDL_Event up(SDL_Scancode sc, SDL_Keycode sym) { return key_event(SDL_KEYUP, sc, sym); }
SDL_Event text(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
  return e;
}

TEST(SpecialKey, MapsToTheMachinesKeys) {
  struct Case {
    SDL_Keycode sym;
    Uint16 mod;
    std::string key;
  };
  auto x = [](char scan) { return std::string{'\0', scan}; };
  const Case cases[] = {
      // clang-format off
      {SDLK_RETURN, KMOD_NONE, "\r"},   {SDLK_KP_ENTER, KMOD_NUM, "\r"},
      {SDLK_ESCAPE, KMOD_NONE, "\x1b"}, {SDLK_BACKSPACE, KMOD_NONE, "\b"},
      {SDLK_TAB, KMOD_NONE, "\t"},      {SDLK_UP, KMOD_NONE, x('H')},
      {SDLK_DOWN, KMOD_NONE, x('P')},   {SDLK_LEFT, KMOD_NONE, x('K')},
      {SDLK_RIGHT, KMOD_NONE, x('M')},  {SDLK_HOME, KMOD_NONE, x('G')},
      {SDLK_END, KMOD_NONE, x('O')},    {SDLK_PAGEUP, KMOD_NONE, x('I')},
      {SDLK_PAGEDOWN, KMOD_NONE, x('Q')}, {SDLK_INSERT, KMOD_NONE, x('R')},
      {SDLK_DELETE, KMOD_NONE, x('S')}, {SDLK_F1, KMOD_NONE, x(';')},
      {SDLK_F2, KMOD_NONE, x('<')},     {SDLK_F5, KMOD_NONE, x('?')},
      {SDLK_F10, KMOD_NONE, x('D')},    {SDLK_a, KMOD_LCTRL, "\x01"},
      // clang-format on
      {SDLK_z, KMOD_RCTRL | KMOD_SHIFT, "\x1a"},
      {SDLK_KP_8, KMOD_NONE, x('H')},
      {SDLK_KP_PERIOD, KMOD_NONE, x('S')},  // Num Lock off
  };
  for (const auto& c : cases) EXPECT_EQ(special_key(c.sym, c.mod), c.key) << SDL_GetKeyName(c.sym);

  // Typed as text: letters, Ctrl+Alt (AltGr) letters, keypad digits with Num Lock on, F11.
  const std::pair<SDL_Keycode, Uint16> typed[] = {{SDLK_a, KMOD_NONE},
                                                  {SDLK_e, KMOD_LCTRL | KMOD_RALT},
                                                  {SDLK_KP_8, KMOD_NUM},
                                                  {SDLK_SPACE, KMOD_NONE},
                                                  {SDLK_F11, KMOD_NONE}};
  for (auto [sym, mod] : typed) EXPECT_EQ(special_key(sym, mod), std::nullopt) << SDL_GetKeyName(sym);
}

TEST(KeyTranslator, PressesAndReleasesWithoutHostRepeats) {
  struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    std::vector<std::string> log;
  };
  const auto A = SDL_SCANCODE_A;
  const auto E = SDL_SCANCODE_APOSTROPHE;
  const Case cases[] = {
      {"typed letter", {down(A, SDLK_a), text("a"), up(A, SDLK_a)}, {"down a 4", "up 4"}},
      {"accented letter arrives in CP437",
       {down(E, SDLK_QUOTE), text("è"), up(E, SDLK_QUOTE)},
       {"down \\138 52", "up 52"}},
      {"host repeats dropped, text and keys",
       {down(A, SDLK_a), text("a"), down(A, SDLK_a, KMOD_NONE, true), text("a"), down(SDL_SCANCODE_UP, SDLK_UP),
        down(SDL_SCANCODE_UP, SDLK_UP, KMOD_NONE, true), up(SDL_SCANCODE_UP, SDLK_UP), up(A, SDLK_a)},
       {"down a 4", "down \\0H 82", "up 82", "up 4"}},
      {"ctrl letter, no doubled text",
       {down(SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL), text("c"), up(SDL_SCANCODE_C, SDLK_c)},
       {"down \\3 6", "up 6"}},
      {"text without a press: pressed and released at once",
       {text("ò"), text("ab")},
       {"down \\149 -1", "up -1", "down a -2", "up -2", "down b -3", "up -3"}},
      {"characters outside the code page are dropped",
       {down(SDL_SCANCODE_E, SDLK_e), text("€"), up(SDL_SCANCODE_E, SDLK_e)},
       {}},
      {"release of a key never pressed here is not passed on", {up(SDL_SCANCODE_LEFT, SDLK_LEFT)}, {}},
  };
  for (const auto& c : cases) {
    KeyTranslator translator;
    RecordingKeys keys;
    for (const auto& e : c.events) translator.on_event(e, keys);
    EXPECT_EQ(keys.log, c.log) << c.name;
  }
}

TEST(KeyTranslator, AltEnterTogglesFullscreenAndIsNotAKey) {
  KeyTranslator translator;
  RecordingKeys keys;
  EXPECT_EQ(translator.on_event(down(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT), keys), KeyAction::ToggleFullscreen);
  EXPECT_EQ(translator.on_event(down(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT, true), keys), KeyAction::None);
  translator.on_event(up(SDL_SCANCODE_RETURN, SDLK_RETURN), keys);
  EXPECT_TRUE(keys.log.empty());
}

TEST(KeyTranslator, ReleaseAllLetsGoOfHeldKeys) {
  KeyTranslator translator;
  RecordingKeys keys;
  translator.on_event(down(SDL_SCANCODE_RIGHT, SDLK_RIGHT), keys);
  translator.on_event(down(SDL_SCANCODE_A, SDLK_a), keys);
  translator.on_event(text("a"), keys);
  translator.release_all(keys);
  translator.on_event(up(SDL_SCANCODE_RIGHT, SDLK_RIGHT), keys);  // comes after the focus is back
  EXPECT_EQ(keys.log, (std::vector<std::string>{"down \\0M 79", "down a 4", "up 4", "up 79"}));
}

}  // namespace
}  // namespace vpc
