/*
 * Carries the window's rectangle and fullscreen state through environment variables. Reading
 * yields a place only when all four numbers parse and lie in range, so callers never get a partly
 * filled one.
 */
#include "platform/sdl/window_place.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>

namespace vpc {

namespace {

std::optional<int> env_int(const char* name) {
  const char* text = std::getenv(name);
  if (text == nullptr) return std::nullopt;
  int value = 0;
  const char* end = text + std::strlen(text);
  auto [ptr, ec] = std::from_chars(text, end, value);
  // The whole text must be a number that fits an int: "12px" stops before the end and is refused,
  // as is an empty value.
  if (ec != std::errc() || ptr != end || ptr == text) return std::nullopt;
  return value;
}

void set_env_int(const char* name, int value) { ::setenv(name, std::to_string(value).c_str(), 1); }

constexpr int kMinSize = 64;
constexpr int kMaxSize = 32768;
constexpr int kMaxCoordinate = 65536;

}  // namespace

std::optional<WindowPlace> read_window_place() {
  auto x = env_int("VPC_WINDOW_X"), y = env_int("VPC_WINDOW_Y");
  auto w = env_int("VPC_WINDOW_W"), h = env_int("VPC_WINDOW_H");
  if (!x || !y || !w || !h) return std::nullopt;
  if (*w < kMinSize || *h < kMinSize || *w > kMaxSize || *h > kMaxSize) return std::nullopt;
  // Negative positions are accepted, since a window may stand left of or above the origin.
  if (*x < -kMaxCoordinate || *x > kMaxCoordinate || *y < -kMaxCoordinate || *y > kMaxCoordinate) return std::nullopt;
  return WindowPlace{*x, *y, *w, *h};
}

void write_window_place(const WindowPlace& place, bool fullscreen) {
  set_env_int("VPC_WINDOW_X", place.x);
  set_env_int("VPC_WINDOW_Y", place.y);
  set_env_int("VPC_WINDOW_W", place.w);
  set_env_int("VPC_WINDOW_H", place.h);
  if (fullscreen) ::setenv("VPC_FULLSCREEN", "1", 1);
  else ::unsetenv("VPC_FULLSCREEN");
}

}  // namespace vpc
