// Measures a program in a window on an X display (run it under Xvfb): the time to its first
// pixel, and in each phase of its run the processor share of one core, the presents a second
// and, in a "keys" phase, how long a key press takes to reach the screen; at the end its peak
// resident memory. It watches the program from outside, through the X server (damage reports
// for the pixels that reach the screen, synthetic key presses for the keys), so any program can
// be measured the same way.
//
//   window_bench [--dir DIR] [--timed NAME=FROM:TO,...] [--taps KEY,KEY...] [--tap-gap MS]
//                [--region X0,Y0,X1,Y1] -- COMMAND [ARGUMENTS...]
//
// Phases: by default a phase NAME begins when the file DIR/phase-NAME.txt appears (a script's
// "text" command writes it) and ends when the next one does; "end" ends the last. With --timed
// they are seconds from the start instead, and the program is ended after the last one.
// In a phase named "keys" the keys of --taps (X key names, default Right,Left) are pressed in
// turn at random gaps of 0.5 to 1.5 times --tap-gap ms (default 400), so that the presses fall
// at every phase of the program's own frames and waits; a key reaches the screen with the first
// change of the window inside --region (fractions of the window, default all of it), and a key
// that has not reached it within 250 ms counts as missed.
// The processor share counts the whole tree of processes the command starts (a program that
// another one runs counts too), read from /proc.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

double now_s() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

struct Phase {
  std::string name;
  double from = -1, to = -1;  // --timed: seconds from the start
  double began = -1, ended = -1;
  double cpu_began = 0, cpu_ended = 0;
  int presents = 0;
  std::vector<double> latencies_ms;
  int missed = 0;
};

Phase named_phase(const std::string& name) {
  Phase p;
  p.name = name;
  return p;
}

struct Options {
  fs::path dir = ".";
  std::vector<Phase> timed;
  std::vector<std::string> taps{"Right", "Left"};
  double tap_gap_s = 0.4;
  double region[4] = {0, 0, 1, 1};
  std::vector<std::string> command;
};

[[noreturn]] void usage(const char* why) {
  std::fprintf(stderr,
               "window_bench: %s\nusage: window_bench [--dir DIR] [--timed NAME=FROM:TO,...] [--taps KEY,...]"
               " [--tap-gap MS] [--region X0,Y0,X1,Y1] -- COMMAND [ARGUMENTS...]\n",
               why);
  std::exit(2);
}

std::vector<std::string> split(const std::string& text, char by) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, by);) parts.push_back(part);
  return parts;
}

Options parse(int argc, char** argv) {
  Options o;
  int i = 1;
  for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    const std::string flag = argv[i];
    if (i + 1 >= argc) usage("a flag needs a value");
    const std::string value = argv[++i];
    if (flag == "--dir") {
      o.dir = value;
    } else if (flag == "--timed") {
      for (const std::string& item : split(value, ',')) {
        Phase p;
        const auto eq = item.find('='), colon = item.find(':');
        if (eq == std::string::npos || colon == std::string::npos || colon < eq) usage("--timed NAME=FROM:TO");
        p.name = item.substr(0, eq);
        p.from = std::stod(item.substr(eq + 1, colon - eq - 1));
        p.to = std::stod(item.substr(colon + 1));
        o.timed.push_back(p);
      }
    } else if (flag == "--taps") {
      o.taps = split(value, ',');
    } else if (flag == "--tap-gap") {
      o.tap_gap_s = std::stod(value) / 1000;
    } else if (flag == "--region") {
      const auto parts = split(value, ',');
      if (parts.size() != 4) usage("--region X0,Y0,X1,Y1");
      for (int k = 0; k < 4; ++k) o.region[k] = std::stod(parts[static_cast<size_t>(k)]);
    } else {
      usage(("unknown flag " + flag).c_str());
    }
  }
  for (++i; i < argc; ++i) o.command.push_back(argv[i]);
  if (o.command.empty()) usage("no command");
  return o;
}

// A process's parent and the processor ticks it and its children it waited for have used.
struct ProcessTicks {
  pid_t parent = 0;
  double ticks = 0;
};

bool process_ticks(const std::string& pid, ProcessTicks& out) {
  std::ifstream in("/proc/" + pid + "/stat");
  std::string line;
  std::getline(in, line);
  const auto close = line.rfind(')');
  if (close == std::string::npos) return false;
  std::istringstream fields(line.substr(close + 2));
  std::string field;
  out = {};
  for (int n = 3; fields >> field && n <= 17; ++n) {
    if (n == 4) out.parent = static_cast<pid_t>(std::stol(field));
    if (n >= 14) out.ticks += std::stod(field);  // utime, stime, cutime, cstime
  }
  return true;
}

// Processor seconds of the process and of every process under it, user and system, those that
// have ended and been waited for included.
double cpu_seconds(pid_t root) {
  std::map<pid_t, ProcessTicks> all;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    ProcessTicks t;
    if (process_ticks(name, t)) all[static_cast<pid_t>(std::stol(name))] = t;
  }
  double ticks = 0;
  for (const auto& [pid, t] : all) {
    for (pid_t p = pid; p > 1;) {
      if (p == root) {
        ticks += t.ticks;
        break;
      }
      const auto up = all.find(p);
      if (up == all.end()) break;
      p = up->second.parent;
    }
  }
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The process's peak resident memory in kB.
long peak_rss_kb(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

class Watcher {
 public:
  explicit Watcher(Display* display) : display_(display) {
    int error_base = 0;
    if (!XDamageQueryExtension(display_, &damage_event_, &error_base)) usage("the X server has no DAMAGE extension");
    int major = 0, minor = 0;
    if (!XTestQueryExtension(display_, &error_base, &error_base, &major, &minor))
      usage("the X server has no XTEST extension");
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    XFlush(display_);
  }

  // Handles the events that came; returns the times at which the screen changed (inside the
  // region of a window, when `inside` is set).
  struct Change {
    double at;
    bool in_region;
  };
  std::vector<Change> events(const double region[4]) {
    std::vector<Change> changes;
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      const double at = now_s();
      if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display_)) {
        shown_ = event.xmap.window;  // the window the keys go to
      } else if (event.type == CreateNotify) {
        watch(event.xcreatewindow.window);
      } else if (event.type == DestroyNotify) {
        watched_.erase(event.xdestroywindow.window);  // its id may come again for another window
      } else if (event.type == damage_event_ + XDamageNotify) {
        const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(event);
        const double w = d.geometry.width, h = d.geometry.height;
        const bool in_region = w > 0 && h > 0 && d.area.x + d.area.width > region[0] * w && d.area.x < region[2] * w &&
                               d.area.y + d.area.height > region[1] * h && d.area.y < region[3] * h;
        changes.push_back({at, in_region});
      }
    }
    return changes;
  }

  void tap(const std::string& key, bool down) {
    const KeySym sym = XStringToKeysym(key.c_str());
    const KeyCode code = XKeysymToKeycode(display_, sym);
    if (code == 0) usage(("no key " + key).c_str());
    // No window manager gives the focus: the program's window takes it for its keys.
    if (down && shown_ != 0) XSetInputFocus(display_, shown_, RevertToPointerRoot, CurrentTime);
    XTestFakeKeyEvent(display_, code, down ? True : False, CurrentTime);
    XFlush(display_);
  }
  int fd() const { return ConnectionNumber(display_); }

 private:
  void watch(Window window) {
    if (!watched_.insert(window).second) return;
    XSelectInput(display_, window, SubstructureNotifyMask);
    XDamageCreate(display_, window, XDamageReportRawRectangles);
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display_, window, &root, &parent, &children, &count) != 0) {
      for (unsigned k = 0; k < count; ++k) watch(children[k]);
      if (children != nullptr) XFree(children);
    }
  }

  Display* display_;
  int damage_event_ = 0;
  std::set<Window> watched_;
  Window shown_ = 0;  // the last window shown on the screen
};

// Errors for windows that vanished between their creation and our look at them.
int ignore_x_error(Display*, XErrorEvent*) { return 0; }

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 == 1 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = parse(argc, argv);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) usage("cannot open the display (set DISPLAY; run it under Xvfb)");
  XSetErrorHandler(ignore_x_error);
  Watcher watcher(display);

  const fs::path dir = fs::absolute(options.dir);
  for (const char* name : {"static", "menu", "play", "keys", "end"})
    fs::remove(dir / ("phase-" + std::string(name) + ".txt"));

  const double start = now_s();
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(dir.c_str()) != 0) ::_exit(127);
    ::dup2(2, 1);  // what the program prints stays out of the figures
    std::vector<char*> args;
    for (const std::string& a : options.command) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    ::_exit(127);
  }

  std::vector<Phase> phases = options.timed;
  phases.reserve(8);  // `current` points into it
  const bool timed = !phases.empty();
  Phase* current = nullptr;
  double first_pixel = -1, last_present = -1;
  long rss_kb = 0;
  int status = 0;
  bool exited = false;
  // Key presses: the one waiting for the screen, and when the next is due.
  double pressed_at = -1, next_tap = 0;
  size_t tap = 0;
  std::string held;
  std::mt19937 random_gaps(2027);
  std::uniform_real_distribution<double> gap_factor(0.5, 1.5);
  auto gap = [&] { return options.tap_gap_s * gap_factor(random_gaps); };

  auto begin_phase = [&](Phase& p, double at) {
    if (current != nullptr) {
      current->ended = at;
      current->cpu_ended = cpu_seconds(pid);
    }
    current = &p;
    p.began = at;
    p.cpu_began = cpu_seconds(pid);
    next_tap = at + gap();
  };
  auto end_current = [&](double at) {
    if (current == nullptr) return;
    current->ended = at;
    current->cpu_ended = cpu_seconds(pid);
    current = nullptr;
  };

  while (!exited) {
    pollfd fds{watcher.fd(), POLLIN, 0};
    ::poll(&fds, 1, 2);
    const double now = now_s();
    for (const Watcher::Change& change : watcher.events(options.region)) {
      if (first_pixel < 0) first_pixel = change.at - start;
      if (change.at - last_present > 0.002 && current != nullptr) ++current->presents;  // one present a burst
      last_present = change.at;
      if (pressed_at >= 0 && change.in_region && current != nullptr) {
        current->latencies_ms.push_back((change.at - pressed_at) * 1000);
        pressed_at = -1;
      }
    }
    rss_kb = std::max(rss_kb, peak_rss_kb(pid));

    // Phases.
    if (timed) {
      for (Phase& p : phases)
        if (p.began < 0 && now - start >= p.from) begin_phase(p, now);
      if (current != nullptr && now - start >= current->to) end_current(now);
      if (now - start >= phases.back().to && phases.back().ended >= 0) {
        ::kill(pid, SIGTERM);
        ::waitpid(pid, &status, 0);
        break;
      }
    } else {
      for (const char* name : {"static", "menu", "play", "keys", "end"}) {
        const bool seen = std::any_of(phases.begin(), phases.end(), [&](const Phase& p) { return p.name == name; });
        if (seen || !fs::exists(dir / ("phase-" + std::string(name) + ".txt"))) continue;
        if (std::string(name) == "end") {
          end_current(now);
          phases.push_back(named_phase(name));
        } else {
          phases.push_back(named_phase(name));
          begin_phase(phases.back(), now);
        }
      }
    }

    // Key presses in the keys phase: press, wait for the screen, release, wait for the next.
    if (current != nullptr && current->name == "keys") {
      if (!held.empty() && (pressed_at < 0 || now - pressed_at > 0.25)) {
        if (pressed_at >= 0) ++current->missed;
        watcher.tap(held, false);
        held.clear();
        pressed_at = -1;
      }
      if (held.empty() && now >= next_tap) {
        held = options.taps[tap++ % options.taps.size()];
        watcher.tap(held, true);
        pressed_at = now_s();
        next_tap = pressed_at + gap();
      }
    }

    if (::waitpid(pid, &status, WNOHANG) == pid) exited = true;
  }
  end_current(now_s());

  std::printf("command: ");
  for (const std::string& a : options.command) std::printf("%s ", a.c_str());
  std::printf("\nfirst pixel: %.0f ms after the start\n", first_pixel * 1000);
  for (const Phase& p : phases) {
    if (p.began < 0 || p.ended <= p.began) continue;
    const double wall = p.ended - p.began;
    std::printf("phase %-6s %5.1f s: CPU %5.1f %% of a core, %5.1f presents/s", p.name.c_str(), wall,
                100 * (p.cpu_ended - p.cpu_began) / wall, p.presents / wall);
    if (!p.latencies_ms.empty() || p.missed > 0) {
      std::vector<double> sorted = p.latencies_ms;
      std::sort(sorted.begin(), sorted.end());
      const auto at = [&](double q) {
        return sorted.empty() ? 0.0 : sorted[static_cast<size_t>(q * static_cast<double>(sorted.size() - 1))];
      };
      std::printf(", key to screen: median %.1f ms (%.1f to %.1f, 90%% within %.1f; %zu keys shown, %d never)",
                  median(p.latencies_ms), at(0), at(1), at(0.9), p.latencies_ms.size(), p.missed);
    }
    std::printf("\n");
  }
  std::printf("peak RSS: %.1f MB\n", static_cast<double>(rss_kb) / 1024);
  if (!timed && WIFEXITED(status) && WEXITSTATUS(status) != 0) std::printf("exit status %d\n", WEXITSTATUS(status));
  XCloseDisplay(display);
  return 0;
}
