// Opens the window with the test pattern of each screen size in turn, paced at real speed, and
// prints the keys pressed and the process's CPU share. Usage: vpc_window_demo [WIDTHxHEIGHT] [SECONDS]
#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/machine/backend.h"
#include "platform/machine/machine.h"
#include "platform/sdl/tests/test_pattern.h"

namespace {

struct PrintingKeys : vpc::KeyReceiver {
  void key_down(const std::string& key, int host_id) override {
    std::printf("down");
    for (unsigned char c : key) std::printf(" %d", c);
    std::printf(" (host %d)\n", host_id);
    std::fflush(stdout);
  }
  void key_up(int host_id) override {
    std::printf("up (host %d)\n", host_id);
    std::fflush(stdout);
  }
};

double cpu_seconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::pair<int, int>> sizes = {{640, 200}, {320, 200}, {640, 400}};
  if (argc > 1) {
    int w = 0, h = 0;
    if (std::sscanf(argv[1], "%dx%d", &w, &h) != 2) {
      std::fprintf(stderr, "usage: %s [WIDTHxHEIGHT] [SECONDS]\n", argv[0]);
      return 2;
    }
    sizes = {{w, h}};
  }
  double seconds = argc > 2 ? std::stod(argv[2]) : 4.0;

  vpc::Settings settings;
  settings.scale = 0;
  if (const char* s = std::getenv("VPC_SCALE")) settings.scale = std::atoi(s);
  if (const char* f = std::getenv("VPC_FULLSCREEN")) settings.fullscreen = *f == '1';
  auto backend = vpc::make_window_backend(settings);
  PrintingKeys keys;
  int64_t virtual_ns = 0;
  uint64_t version = 0;  // every step changes the frame: the most the window presents
  for (auto [w, h] : sizes) {
    vpc::Frame frame = vpc::test::test_pattern(w, h);
    auto render = [&frame]() -> const vpc::Frame& { return frame; };
    double cpu0 = cpu_seconds();
    auto wall0 = std::chrono::steady_clock::now();
    int64_t end_ns = virtual_ns + static_cast<int64_t>(seconds * 1e9);
    while (virtual_ns < end_ns) {
      virtual_ns += 10'000;  // a statement's cost
      if (!backend->sync(virtual_ns, ++version, render, keys)) {
        std::puts("window closed");
        return 0;
      }
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    std::printf("%dx%d: %.2f s wall, CPU %.2f%% of a core\n", w, h, wall, 100.0 * (cpu_seconds() - cpu0) / wall);
    std::fflush(stdout);
  }
  // The place a program started now would take.
  backend.reset();
  std::printf("place left: %s,%s %sx%s\n", std::getenv("VPC_WINDOW_X"), std::getenv("VPC_WINDOW_Y"),
              std::getenv("VPC_WINDOW_W"), std::getenv("VPC_WINDOW_H"));
  return 0;
}
