// Tests of the window itself; they need a display (run under xvfb-run) and skip without one.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <set>

#include "platform/machine/backend.h"
#include "platform/machine/machine.h"
#include "platform/sdl/sdl_view.h"
#include "platform/sdl/tests/test_pattern.h"

// Last: Xlib's macros (None, Status, ...) would clash with names above.
#include <SDL_syswm.h>
#ifdef VPC_HAVE_X11
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace vpc {
namespace {

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') GTEST_SKIP() << "no display";
    ::unsetenv("VPC_FULLSCREEN");
  }
};

uint32_t argb(const Rgb& c) { return 0xFF000000u | uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | uint32_t{c.b}; }

struct Shot {
  Size size;
  std::vector<uint32_t> pixels;
  uint32_t at(int x, int y) const {
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(size.w) + static_cast<size_t>(x)];
  }
};

Shot draw_and_read(SdlView& view, const Frame& frame) {
  view.draw(frame);
  Shot shot;
  shot.pixels = view.read_pixels(shot.size);
  view.present();
  return shot;
}

// The longest run of pixels that are none of the frame's colours along a line: the width of the
// blur at an edge.
int longest_blend(const Shot& shot, const std::set<uint32_t>& colours, int x0, int y0, int dx, int dy, int steps) {
  int longest = 0, run = 0;
  for (int i = 0; i < steps; ++i) {
    bool blend = colours.count(shot.at(x0 + i * dx, y0 + i * dy)) == 0;
    run = blend ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

TEST_F(WindowTest, EveryFrameSizeShowsAt4x3SharpBetweenBlackBars) {
  struct Case {
    Size frame;
    Size window;
    Rect picture;  // where the 4:3 picture must stand
  };
  const Case cases[] = {
      {{640, 200}, {640, 480}, {0, 0, 640, 480}},   {{320, 200}, {640, 480}, {0, 0, 640, 480}},
      {{640, 400}, {640, 480}, {0, 0, 640, 480}},   {{640, 200}, {1000, 600}, {100, 0, 800, 600}},
      {{640, 200}, {600, 700}, {0, 125, 600, 450}}, {{320, 200}, {1280, 960}, {0, 0, 1280, 960}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.frame.w) + "x" + std::to_string(c.frame.h) + " in " + std::to_string(c.window.w) +
                 "x" + std::to_string(c.window.h));
    ViewOptions options;
    options.title = "window test";
    options.place = WindowPlace{0, 0, c.window.w, c.window.h};
    SdlView view(options);
    Frame frame = test::test_pattern(c.frame.w, c.frame.h);
    Shot shot = draw_and_read(view, frame);
    ASSERT_EQ(shot.size, c.window);

    // The white border lies on the picture's edges; the bars outside are black.
    // (A border thinner than a screen pixel is blended a little with its neighbour.)
    auto whitish = [&shot](int x, int y) {
      uint32_t px = shot.at(x, y);
      return (px >> 16 & 0xFF) >= 0xE0 && (px >> 8 & 0xFF) >= 0xE0 && (px & 0xFF) >= 0xE0;
    };
    const uint32_t black = 0xFF000000u;
    const Rect& p = c.picture;
    EXPECT_TRUE(whitish(p.x + p.w / 3, p.y));
    EXPECT_TRUE(whitish(p.x + p.w / 3, p.y + p.h - 1));
    EXPECT_TRUE(whitish(p.x, p.y + p.h / 3));
    EXPECT_TRUE(whitish(p.x + p.w - 1, p.y + p.h / 3));
    if (p.x > 0) { EXPECT_EQ(shot.at(p.x - 1, p.h / 2), black); }
    if (p.x + p.w < c.window.w) { EXPECT_EQ(shot.at(p.x + p.w, p.h / 2), black); }
    if (p.y > 0) { EXPECT_EQ(shot.at(p.w / 2, p.y - 1), black); }
    if (p.y + p.h < c.window.h) { EXPECT_EQ(shot.at(p.w / 2, p.y + p.h), black); }

    // The circle is round: as wide as it is high, a third of the picture's height.
    const uint32_t yellow = argb(frame.palette[test::kCircle]);
    int left = shot.size.w, right = -1, top = shot.size.h, bottom = -1;
    for (int y = 0; y < shot.size.h; ++y)
      for (int x = 0; x < shot.size.w; ++x)
        if (shot.at(x, y) == yellow) {
          left = std::min(left, x), right = std::max(right, x);
          top = std::min(top, y), bottom = std::max(bottom, y);
        }
    const double width = right - left + 1, height = bottom - top + 1;
    EXPECT_NEAR(width / height, 1.0, 0.02);
    EXPECT_NEAR(height / p.h, 2.0 / 3.0, 0.02);

    // Sharp: an edge between two frame colours is blended over one screen pixel at most.
    std::set<uint32_t> colours;
    for (int i : {test::kCheckerDark, test::kCheckerLight, test::kCircle, test::kBorder})
      colours.insert(argb(frame.palette[static_cast<size_t>(i)]));
    EXPECT_LE(longest_blend(shot, colours, p.x + p.w / 32, p.y, 0, 1, p.h), 1);  // down a column
    EXPECT_LE(longest_blend(shot, colours, p.x, p.y + p.h / 24, 1, 0, p.w), 1);  // along a row
  }
}

// A frame whose four edges have four colours of their own around a white inside: sampling past
// an edge (wrapping round to the opposite side, an uncleared target, a shifted texel grid) shows
// as a wrong colour on the picture's edge rows and columns.
Frame edged_frame(Size size) {
  Frame f;
  f.width = size.w;
  f.height = size.h;
  f.pixels.assign(static_cast<size_t>(size.w) * static_cast<size_t>(size.h), 15);
  f.palette[1] = {0, 0, 170};
  f.palette[2] = {0, 170, 0};
  f.palette[4] = {170, 0, 0};
  f.palette[14] = {255, 255, 85};
  f.palette[15] = {255, 255, 255};
  auto put = [&f](int x, int y, uint8_t c) {
    f.pixels[static_cast<size_t>(y) * static_cast<size_t>(f.width) + static_cast<size_t>(x)] = c;
  };
  for (int y = 0; y < size.h; ++y) put(0, y, 2), put(size.w - 1, y, 14);  // left green, right yellow
  for (int x = 0; x < size.w; ++x) put(x, 0, 1), put(x, size.h - 1, 4);   // top blue, bottom red
  return f;
}

TEST_F(WindowTest, PictureEdgesShowTheFrameEdgesAndNothingBeyond) {
  struct Case {
    Size frame;
    Size window;
  };
  const Case cases[] = {
      {{640, 200}, {640, 480}},  {{320, 200}, {640, 480}},   {{640, 400}, {640, 480}},
      {{640, 200}, {1000, 600}}, {{320, 200}, {600, 700}},   {{640, 200}, {701, 519}},
      {{320, 200}, {1280, 960}}, {{640, 400}, {1920, 1080}}, {{640, 200}, {768, 576}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.frame.w) + "x" + std::to_string(c.frame.h) + " in " + std::to_string(c.window.w) +
                 "x" + std::to_string(c.window.h));
    ViewOptions options;
    options.title = "window test";
    options.place = WindowPlace{0, 0, c.window.w, c.window.h};
    SdlView view(options);
    Frame frame = edged_frame(c.frame);
    Shot shot = draw_and_read(view, frame);
    ASSERT_EQ(shot.size, c.window);
    const Rect p = letterbox_4x3(c.window.w, c.window.h);
    // Leave out the corners, where two edges meet within one frame pixel.
    const int skip_x = p.w / c.frame.w + 2, skip_y = p.h / c.frame.h + 2;
    const struct {
      const char* edge;
      int x0, y0, dx, dy, steps;
      uint32_t colour;
    } edges[] = {
        {"top", p.x + skip_x, p.y, 1, 0, p.w - 2 * skip_x, argb(frame.palette[1])},
        {"bottom", p.x + skip_x, p.y + p.h - 1, 1, 0, p.w - 2 * skip_x, argb(frame.palette[4])},
        {"left", p.x, p.y + skip_y, 0, 1, p.h - 2 * skip_y, argb(frame.palette[2])},
        {"right", p.x + p.w - 1, p.y + skip_y, 0, 1, p.h - 2 * skip_y, argb(frame.palette[14])},
    };
    for (const auto& e : edges) {
      int wrong = 0, first_x = -1, first_y = -1;
      uint32_t first = 0;
      for (int i = 0; i < e.steps; ++i) {
        uint32_t px = shot.at(e.x0 + i * e.dx, e.y0 + i * e.dy);
        if (px == e.colour) continue;
        if (wrong++ == 0) first = px, first_x = e.x0 + i * e.dx, first_y = e.y0 + i * e.dy;
      }
      EXPECT_EQ(wrong, 0) << e.edge << " edge: " << std::hex << first << " at " << std::dec << first_x << "," << first_y
                          << " instead of " << std::hex << e.colour;
    }
  }
}

#ifdef VPC_HAVE_X11
// The window's size on the X server itself (SDL's own idea of it may differ).
Size x_window_size(uint32_t window_id) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(SDL_GetWindowFromID(window_id), &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
    return {};
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0) return {};
  return {attributes.width, attributes.height};
}

// Under Xvfb no window manager runs: fullscreen still covers the whole display, with the picture
// between bars and nothing cropped, and the window comes back to its size.
TEST_F(WindowTest, FullscreenCoversTheDisplayAndComesBack) {
  ViewOptions options;
  options.title = "window test";
  options.place = WindowPlace{100, 100, 640, 480};
  SdlView view(options);
  int display_w = 0, display_h = 0;
  {
    SDL_Rect bounds;
    ASSERT_EQ(SDL_GetDisplayBounds(0, &bounds), 0);
    display_w = bounds.w;
    display_h = bounds.h;
  }
  const Frame frame = edged_frame({640, 200});
  view.toggle_fullscreen();
  EXPECT_TRUE(view.fullscreen());
  SDL_PumpEvents();
  EXPECT_EQ(x_window_size(view.window_id()), (Size{display_w, display_h}));
  Shot shot = draw_and_read(view, frame);
  ASSERT_EQ(shot.size, (Size{display_w, display_h}));
  const Rect p = letterbox_4x3(display_w, display_h);
  EXPECT_EQ(shot.at(p.x, p.y + p.h / 2), argb(frame.palette[2]));             // the left edge
  EXPECT_EQ(shot.at(p.x + p.w - 1, p.y + p.h / 2), argb(frame.palette[14]));  // the right edge
  if (p.x > 0) { EXPECT_EQ(shot.at(p.x - 1, p.y + p.h / 2), 0xFF000000u); }

  view.toggle_fullscreen();
  EXPECT_FALSE(view.fullscreen());
  SDL_PumpEvents();
  EXPECT_EQ(x_window_size(view.window_id()), (Size{640, 480}));
  EXPECT_EQ(draw_and_read(view, frame).size, (Size{640, 480}));
}

// The window's pixels as the X server holds them, read over a connection of the test's own.
std::vector<uint32_t> x_window_pixels(uint32_t window_id, Size size) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  std::vector<uint32_t> pixels;
  if (SDL_GetWindowWMInfo(SDL_GetWindowFromID(window_id), &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
    return pixels;
  XSync(info.info.x11.display, False);  // what the view sent has been done
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return pixels;
  XImage* image = XGetImage(display, info.info.x11.window, 0, 0, static_cast<unsigned>(size.w),
                            static_cast<unsigned>(size.h), AllPlanes, ZPixmap);
  if (image != nullptr) {
    for (int y = 0; y < size.h; ++y)
      for (int x = 0; x < size.w; ++x) pixels.push_back(0xFF000000u | static_cast<uint32_t>(XGetPixel(image, x, y)));
    XDestroyImage(image);
  }
  XCloseDisplay(display);
  return pixels;
}

// What the server shows is what was drawn: after a whole picture, after a few small changes
// (sent in the requests themselves) and after a large one (through shared memory).
TEST_F(WindowTest, TheServerShowsEachChangeAsDrawn) {
  ViewOptions options;
  options.title = "window test";
  options.place = WindowPlace{0, 0, 640, 480};
  SdlView view(options);
  Frame frame = test::test_pattern(320, 200);
  auto paint = [&frame](int x0, int y0, int w, int h, uint8_t colour) {
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) frame.pixels[static_cast<size_t>(y) * 320 + static_cast<size_t>(x)] = colour;
  };
  const struct {
    const char* change;
    std::function<void()> make;
  } steps[] = {
      {"whole", [] {}},
      {"small", [&] { paint(10, 10, 3, 4, test::kCircle), paint(300, 150, 7, 9, test::kBorder); }},
      {"large", [&] { paint(0, 20, 320, 150, test::kCheckerLight); }},
      {"small again", [&] { paint(100, 100, 2, 2, test::kCheckerDark); }},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.change);
    step.make();
    Shot shot = draw_and_read(view, frame);
    ASSERT_EQ(shot.size, (Size{640, 480}));
    const std::vector<uint32_t> shown = x_window_pixels(view.window_id(), shot.size);
    ASSERT_EQ(shown.size(), shot.pixels.size());
    size_t wrong = 0;
    for (size_t i = 0; i < shown.size(); ++i) wrong += shown[i] != shot.pixels[i];
    EXPECT_EQ(wrong, 0u);
  }
}
#endif

// Records what reaches the machine.
struct Keys : KeyReceiver {
  std::vector<std::string> log;
  void key_down(const std::string& key, int host_id) override {
    log.push_back("down " + std::to_string(static_cast<unsigned char>(key.back())) + " " + std::to_string(host_id));
  }
  void key_up(int host_id) override { log.push_back("up " + std::to_string(host_id)); }
};

void push_key(Uint32 type, SDL_Scancode sc, SDL_Keycode sym) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = sc;
  e.key.keysym.sym = sym;
  SDL_PushEvent(&e);
}

// Runs the backend for `ms` of virtual time moving at real speed, the frame at `version`.
// A backend behind real time catches up by up to 20 ms without reading events, so a run that
// must see an event lasts longer than that.
bool run_for(Backend& backend, int64_t& virtual_ns, int ms, Keys& keys, const std::function<const Frame&()>& render,
             uint64_t version = 1) {
  int64_t end = virtual_ns + ms * 1'000'000LL;
  while (virtual_ns < end) {
    virtual_ns += 10'000;
    if (!backend.sync(virtual_ns, version, render, keys)) return false;
  }
  return true;
}

// The id of the one window that is open.
uint32_t open_window_id() {
  uint32_t found = 0;
  for (uint32_t id = 1; id < 10'000; ++id)
    if (SDL_GetWindowFromID(id) != nullptr) found = id;
  return found;
}

Settings small_window() {
  Settings s;
  s.scale = 1;
  return s;
}

TEST_F(WindowTest, KeysArriveAndHeldKeysAreLetGoWhenSuspended) {
  ::unsetenv("VPC_WINDOW_X");
  auto backend = make_window_backend(small_window());
  Frame frame = test::test_pattern(640, 200);
  auto render = [&frame]() -> const Frame& { return frame; };
  Keys keys;
  int64_t v = 0;
  ASSERT_TRUE(run_for(*backend, v, 20, keys, render));
  push_key(SDL_KEYDOWN, SDL_SCANCODE_UP, SDLK_UP);
  ASSERT_TRUE(run_for(*backend, v, 100, keys, render));
  EXPECT_EQ(keys.log, (std::vector<std::string>{"down 72 82"}));

  backend->suspend();
  EXPECT_NE(std::getenv("VPC_WINDOW_W"), nullptr);
  EXPECT_STREQ(std::getenv("VPC_WINDOW_W"), "640");
  EXPECT_STREQ(std::getenv("VPC_WINDOW_H"), "480");
  backend->resume();
  // A jump of the virtual clock while another program ran does not make the window sleep.
  v += 60'000'000'000LL;
  auto before = std::chrono::steady_clock::now();
  ASSERT_TRUE(run_for(*backend, v, 100, keys, render));
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(1));
  EXPECT_EQ(keys.log, (std::vector<std::string>{"down 72 82", "up 82"}));
}

TEST_F(WindowTest, TakesThePlaceLeftByTheProgramBefore) {
  ::setenv("VPC_WINDOW_X", "30", 1);
  ::setenv("VPC_WINDOW_Y", "40", 1);
  ::setenv("VPC_WINDOW_W", "700", 1);
  ::setenv("VPC_WINDOW_H", "500", 1);
  { auto backend = make_window_backend(small_window()); }
  EXPECT_STREQ(std::getenv("VPC_WINDOW_X"), "30");
  EXPECT_STREQ(std::getenv("VPC_WINDOW_Y"), "40");
  EXPECT_STREQ(std::getenv("VPC_WINDOW_W"), "700");
  EXPECT_STREQ(std::getenv("VPC_WINDOW_H"), "500");
  ::unsetenv("VPC_WINDOW_X");
}

TEST_F(WindowTest, ClosingTheWindowEndsSync) {
  const Uint32 closes[] = {SDL_QUIT, SDL_WINDOWEVENT};
  for (Uint32 type : closes) {
    auto backend = make_window_backend(small_window());
    Frame frame = test::test_pattern(320, 200);
    auto render = [&frame]() -> const Frame& { return frame; };
    Keys keys;
    int64_t v = 0;
    ASSERT_TRUE(run_for(*backend, v, 10, keys, render));
    SDL_Event e{};
    e.type = type;
    if (type == SDL_WINDOWEVENT) {
      e.window.event = SDL_WINDOWEVENT_CLOSE;
      e.window.windowID = open_window_id();
      ASSERT_NE(e.window.windowID, 0u);
    }
    SDL_PushEvent(&e);
    EXPECT_FALSE(run_for(*backend, v, 100, keys, render)) << type;
    EXPECT_FALSE(backend->sync(v + 1, 1, render, keys));  // and stays closed
  }
}

TEST_F(WindowTest, AnotherWindowsCloseIsNotThisOnes) {
  auto backend = make_window_backend(small_window());
  Frame frame = test::test_pattern(320, 200);
  auto render = [&frame]() -> const Frame& { return frame; };
  Keys keys;
  int64_t v = 0;
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_CLOSE;
  e.window.windowID = open_window_id() + 1;
  SDL_PushEvent(&e);
  EXPECT_TRUE(run_for(*backend, v, 50, keys, render));
}

// The frame is taken only when its version changed, however often the machine syncs; a key
// press makes the machine sync often for a moment, so that what it changed is shown at once.
TEST_F(WindowTest, RendersOnlyChangedFramesAndShowsAKeysFrameAtOnce) {
  auto backend = make_window_backend(small_window());
  Keys keys;
  int renders = 0;
  Frame frame = test::test_pattern(640, 200);
  auto render = [&]() -> const Frame& {
    ++renders;
    return frame;
  };
  int64_t v = 0;
  ASSERT_TRUE(run_for(*backend, v, 100, keys, render, 1));
  EXPECT_EQ(renders, 1);
  ASSERT_TRUE(run_for(*backend, v, 100, keys, render, 1));
  EXPECT_EQ(renders, 1);
  const int64_t display_period = backend->sync_period_ns();
  EXPECT_GT(display_period, 1'000'000);

  push_key(SDL_KEYDOWN, SDL_SCANCODE_UP, SDLK_UP);
  ASSERT_TRUE(run_for(*backend, v, 30, keys, render, 1));
  ASSERT_EQ(keys.log.size(), 1u);
  EXPECT_EQ(backend->sync_period_ns(), 1'000'000);
  // The program draws what the key changed, then the picture stands still for a sync: shown.
  ASSERT_TRUE(backend->sync(v, 2, render, keys));
  ASSERT_TRUE(backend->sync(v, 2, render, keys));
  EXPECT_EQ(renders, 2);
  ASSERT_TRUE(run_for(*backend, v, 100, keys, render, 2));
  EXPECT_EQ(renders, 2);
  EXPECT_EQ(backend->sync_period_ns(), display_period);
}

}  // namespace
}  // namespace vpc
