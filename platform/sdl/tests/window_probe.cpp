// Looks at a program's window from outside, through the X server: waits until a shown window
// whose WM_CLASS instance is INSTANCE stands, then checks that its class is "Bruvio", that it
// has an icon (_NET_WM_ICON) and that the pointer over it shows no picture (XFixes), and prints
// what it found. Status 0 when all holds, 1 when not (or no such window within the seconds).
//
//   window_probe INSTANCE [SECONDS]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Windows come and go while the programs hand over: a request about a window just destroyed
// fails, and the next look finds the one that stands.
int ignore_errors(Display*, XErrorEvent*) { return 0; }

struct Found {
  Window window = 0;
  std::string instance, class_name;
};

std::vector<Found> shown_windows(Display* display) {
  std::vector<Found> found;
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) return found;
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, children[i], &attributes) == 0 || attributes.map_state != IsViewable) continue;
    XClassHint hint{};
    if (XGetClassHint(display, children[i], &hint) == 0) continue;
    found.push_back({children[i], hint.res_name ? hint.res_name : "", hint.res_class ? hint.res_class : ""});
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
  }
  if (children) XFree(children);
  return found;
}

// The icon's size, or 0x0 when the window has none with a pixel that shows.
std::string icon_size(Display* display, Window window) {
  const Atom icon = XInternAtom(display, "_NET_WM_ICON", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string size = "0x0";
  if (XGetWindowProperty(display, window, icon, 0, 1 << 20, False, XA_CARDINAL, &type, &format, &count, &after,
                         &data) == Success &&
      data != nullptr && format == 32 && count > 2) {
    const auto* values = reinterpret_cast<const unsigned long*>(data);
    const unsigned long pixels = values[0] * values[1];
    bool shows = false;
    for (unsigned long i = 0; i < pixels && 2 + i < count; ++i) shows = shows || (values[2 + i] >> 24) != 0;
    if (shows) size = std::to_string(values[0]) + "x" + std::to_string(values[1]);
  }
  if (data) XFree(data);
  return size;
}

// Puts the pointer over the middle of the window; the pointer's picture there, as "WxH, N
// pixels showing", and whether it shows nothing.
bool pointer_is_empty(Display* display, Window window, std::string& seen) {
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, window, &attributes) == 0) return false;
  XWarpPointer(display, 0, window, 0, 0, 0, 0, attributes.width / 2, attributes.height / 2);
  XSync(display, False);
  Window root = 0, child = 0;
  int rx, ry, wx, wy;
  unsigned mask;
  if (!XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rx, &ry, &wx, &wy, &mask) ||
      child != window) {
    seen = "the pointer is not over the window";
    return false;
  }
  XFixesCursorImage* image = XFixesGetCursorImage(display);
  if (image == nullptr) {
    seen = "no pointer image";
    return false;
  }
  int showing = 0;
  for (int i = 0; i < image->width * image->height; ++i) showing += (image->pixels[i] >> 24) != 0;
  seen = std::to_string(image->width) + "x" + std::to_string(image->height) + ", " + std::to_string(showing) +
         " pixels showing";
  XFree(image);
  return showing == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: window_probe INSTANCE [SECONDS]\n");
    return 2;
  }
  const std::string instance = argv[1];
  const double seconds = argc == 3 ? std::atof(argv[2]) : 60;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "window_probe: no display\n");
    return 2;
  }
  int event_base = 0, error_base = 0;
  if (!XFixesQueryExtension(display, &event_base, &error_base)) {
    std::fprintf(stderr, "window_probe: the display has no XFixes\n");
    return 2;
  }
  XSetErrorHandler(ignore_errors);
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  std::string last = "no shown window";
  while (std::chrono::steady_clock::now() < until) {
    for (const Found& w : shown_windows(display)) {
      if (w.instance != instance) {
        last = "a shown window of WM_CLASS \"" + w.instance + "\", \"" + w.class_name + "\"";
        continue;
      }
      std::string pointer;
      const bool empty = pointer_is_empty(display, w.window, pointer);
      const std::string icon = icon_size(display, w.window);
      last = "WM_CLASS \"" + w.instance + "\", \"" + w.class_name + "\"; icon " + icon + "; pointer " + pointer;
      if (w.class_name == "Bruvio" && empty && icon != "0x0") {
        std::printf("%s\n", last.c_str());
        XCloseDisplay(display);
        return 0;
      }
    }
    usleep(100'000);
  }
  std::printf("window_probe: no window of instance \"%s\" as expected within %g s; last seen: %s\n", instance.c_str(),
              seconds, last.c_str());
  XCloseDisplay(display);
  return 1;
}
