// Prints the figures of the virtual PC: the pace table, the headless speed of a real game
// script (with --game DIR PROGRAM SCRIPT) and of a statement mix, and with --window SECONDS the
// processor share of a paced window run (run it under Xvfb). The window's own figures come from
// scripts/window_bench.sh.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/clock/clock.h"
#include "platform/keyboard/keyboard.h"
#include "platform/machine/machine.h"
#include "platform/pc.h"
#include "platform/screen/screen.h"

namespace {

using namespace vpc;

// One "statement mix" of a busy program: a few statements, pixels and a key poll.
void busy_step(Machine& machine) {
  machine.charge(Cost::Call, 8);
  machine.charge(Cost::Pixel, 16);
  machine.charge(Cost::KeyPoll);
  machine.keyboard().read();
}

double cpu_seconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void print_pace_table() {
  std::printf("%-32s %12s %12s\n", "pace table (virtual ns per unit):", "slow", "fast");
  for (Cost cost : kAllCosts)
    std::printf("  %-30s %12lld %12lld\n", std::string(cost_name(cost)).c_str(),
                static_cast<long long>(cost_ns(cost, Processor::Slow)),
                static_cast<long long>(cost_ns(cost, Processor::Fast)));
}

// Runs PROGRAM of DIR headless with SCRIPT, as a child of a machine of this process, which the
// child hands its virtual clock back to at its end.
void game_speed(const std::filesystem::path& dir, const std::string& program, const std::filesystem::path& script) {
  const std::filesystem::path script_path = std::filesystem::absolute(script);
  std::filesystem::current_path(dir);
  // The child reads its settings from the environment.
  ::setenv("VPC_VIDEO", "headless", 1);
  ::setenv("VPC_AUDIO", "none", 1);
  ::setenv("VPC_SCRIPT", script_path.c_str(), 1);
  Settings settings;
  settings.headless = true;
  settings.audio = "none";
  settings.clock_start = "2024-01-01 00:00:00";
  settings.script_path = script_path.string();
  Machine machine(settings);
  const int64_t start_ns = machine.clock().now_ns();
  const auto host_start = std::chrono::steady_clock::now();
  try {
    run_and_wait(program);
  } catch (const ProgramEnd&) {}
  const double host = std::chrono::duration<double>(std::chrono::steady_clock::now() - host_start).count();
  const double virtual_seconds = static_cast<double>(machine.clock().now_ns() - start_ns) / 1e9;
  std::printf("headless speed of %s with %s: %.1f virtual s in %.3f host s = %.0f virtual s per host s\n",
              program.c_str(), script_path.filename().c_str(), virtual_seconds, host, virtual_seconds / host);
}

void headless_speed() {
  const std::filesystem::path script = std::filesystem::temp_directory_path() / "vpc_bench.script";
  std::ofstream(script) << "wait 60000\n";
  Settings settings;
  settings.headless = true;
  settings.audio = "none";
  settings.clock_start = "2024-01-01 00:00:00";
  settings.script_path = script.string();
  Machine machine(settings);
  const int64_t start_ns = machine.clock().now_ns();
  const auto host_start = std::chrono::steady_clock::now();
  try {
    for (;;) busy_step(machine);
  } catch (const ProgramEnd&) {}
  const double host = std::chrono::duration<double>(std::chrono::steady_clock::now() - host_start).count();
  const double virtual_seconds = static_cast<double>(machine.clock().now_ns() - start_ns) / 1e9;
  std::printf("statement mix alone (no game): %.1f virtual s in %.3f host s = %.0f virtual s per host s\n",
              virtual_seconds, host, virtual_seconds / host);
  std::filesystem::remove(script);
}

void window_share(double seconds) {
  Settings settings;
  settings.audio = "none";
  Machine machine(settings);
  machine.screen().set_mode(Mode::Ega640);
  const int64_t end_ns = machine.clock().now_ns() + static_cast<int64_t>(seconds * 1e9);
  const double cpu_start = cpu_seconds();
  const auto wall_start = std::chrono::steady_clock::now();
  int x = 0;
  try {
    while (machine.clock().now_ns() < end_ns) {
      busy_step(machine);
      machine.screen().pset(x++ % 640, 100, 14);
    }
  } catch (const ProgramEnd&) {}
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
  const double cpu = cpu_seconds() - cpu_start;
  std::printf("window run: %.1f virtual s, %.2f wall s, %.2f cpu s: cpu share %.0f%%\n", seconds, wall, cpu,
              100.0 * cpu / wall);
}

// The pace figures of a game's play come from the game's own measuring program, built beside
// this one: the machine knows no game.
void game_figures() {
#ifdef VPC_BENCH_GAME_FIGURES
  std::fflush(stdout);
  char program[] = VPC_BENCH_GAME_FIGURES;
  char* argv[] = {program, nullptr};
  pid_t child = 0;
  if (::posix_spawn(&child, program, nullptr, nullptr, argv, environ) != 0) {
    std::printf("play-loop figures: cannot start %s\n", program);
    return;
  }
  int status = 0;
  ::waitpid(child, &status, 0);
#else
  std::printf("play-loop figures: no game's measuring program was built\n");
#endif
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::string(argv[1]) == "--game") {
    game_speed(argv[2], argv[3], argv[4]);
    return 0;
  }
  print_pace_table();
  headless_speed();
  game_figures();
  if (argc == 3 && std::string(argv[1]) == "--window") window_share(std::atof(argv[2]));
  return 0;
}
