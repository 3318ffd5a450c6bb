// The machine that runs one program: its clock, screen, speaker, keyboard and random numbers,
// the backend that shows it (a window or nothing) and the script that drives it headless.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/pace.h"

namespace vpc {

class Screen;
class Speaker;
class Keyboard;
class VirtualClock;
class Random;

// Settings of the virtual PC, read from the environment (VPC_VIDEO, VPC_SCRIPT, VPC_CLOCK, ...).
struct Settings {
  bool headless = false;
  std::string script_path;   // empty: no script
  std::string clock_start;   // "YYYY-MM-DD hh:mm:ss", empty: host local time
  std::string audio;         // "sdl", "none", "wav:FILE"
  int scale = 0;             // 0: chosen from the display
  bool fullscreen = false;
  static Settings from_environment();
};

class Machine {
 public:
  explicit Machine(const Settings& settings);
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  // The machine of the running program; set by run_program (and by tests through a Machine's life).
  static Machine& current();

  Screen& screen();
  Speaker& speaker();
  Keyboard& keyboard();
  VirtualClock& clock();
  Random& random();
  const Settings& settings() const;

  // Charges the virtual clock for `units` of a cost, then lets the machine run up to the new time:
  // script commands fall due, the window handles its events and presents, the pace sleeps.
  void charge(Cost cost, int64_t units = 1);
  // Lets `ns` of virtual time pass (tunes, waits), in steps so that due script commands run on time.
  void advance_ns(int64_t ns);
  // Lets time pass until the keyboard holds a key (or the script or window ends the program).
  void wait_for_key();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Runs a program's body on a machine set up from the environment. A RuntimeError is shown in
// text mode and on standard error and gives status 1; a ProgramEnd gives its status.
int run_program(std::string_view program_name, const std::function<void()>& body);

}  // namespace vpc
