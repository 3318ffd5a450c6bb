// The machine that runs one program: its clock, screen, speaker, keyboard and random numbers,
// the backend that shows it (a window or nothing) and the script that drives it headless.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/clock/pace.h"
#include "platform/machine/handoff.h"
#include "platform/pc.h"

namespace vpc {

class Screen;
class Speaker;
class Keyboard;
class VirtualClock;
class Random;

// Settings of the virtual PC, read from the environment (VPC_VIDEO, VPC_SCRIPT, VPC_CLOCK, ...).
struct Settings {
  bool headless = false;
  std::string script_path;  // empty: no script
  std::string clock_start;  // "YYYY-MM-DD hh:mm:ss", empty: host local time
  std::string audio;        // "sdl", "none", "wav:FILE"
  int scale = 0;            // 0: chosen from the display
  bool fullscreen = false;
  std::string title;                // the window's: the name of the program the player runs
  std::string program;              // the program's own name, whatever its file is called
  std::string icon_picture;         // the picture file of the game directory that gives the window's icon
  Mode icon_mode = Mode::Ega640;    // the screen mode that picture is shown in
  std::optional<HandOff> hand_off;  // set when another program started this one
  // Throws SetupError for a setting it cannot use.
  static Settings from_environment();
};

// A setting or script the machine cannot run with; the run ends with status 2.
class SetupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr int kStatusSetupError = 2;
// A headless run without a script stops after this much virtual time, with status 0.
inline constexpr int64_t kHeadlessLimitNs = 10LL * 60 * 1'000'000'000;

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

  // Charges the virtual clock for `units` of a cost on the machine's processor, then lets the
  // machine run up to the new time: script commands fall due, the window handles its events and
  // presents, the pace sleeps.
  void charge(Cost cost, int64_t units = 1);
  // The processor that runs the program, for the cost of all it does from now on; slow at start.
  void set_processor(Processor processor);
  Processor processor() const;
  // Calls `watch` whenever the machine looks after script and window (at least once a virtual
  // millisecond headless, once a display frame with a window): a benchmark times with it what
  // the screen shows. An empty function: none.
  void set_watch(std::function<void()> watch);
  // Lets `ns` of virtual time pass (tunes, waits), in steps so that due script commands run on time.
  void advance_ns(int64_t ns);
  // Lets time pass until the keyboard holds a key (or the script or window ends the program).
  void wait_for_key();
  // The same for at most `ns`; false when no key came.
  bool wait_for_key_within(int64_t ns);

  // Ends the run as a whole (the script or the window ends it): reports `message` on standard
  // error when there is one and throws ProgramEnd{status}.
  [[noreturn]] void end_run(int status, const std::string& message);
  // The program has ended by itself: the sounds it queued play to their end and, in a window of
  // a program that no other waits for, its last screen stays a moment (as a DOS screen stays
  // after a program) until a key or the window's close.
  void farewell();
  // The program has ended with `status`: closes the window and the audio, and writes the
  // hand-back for the program that started this one.
  void finish(int status);

  // Hand-offs to another program (see handoff.h). Before a child runs: the window is suspended,
  // the audio closed and the keys passed on; the result has no hand-back file yet.
  HandOff start_child();
  // After the child: goes on where it stopped (or where this program stood, without a hand-back).
  void child_ended(const std::optional<HandBack>& hand_back);
  // Before this program is replaced: the window and the audio are closed, pending input dropped.
  HandOff prepare_replacement();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// How a program's window shows on the desktop: its title, and the picture of its game directory
// (shown in `icon_mode`) that its icon is drawn from. The window's class is "Bruvio", with the
// program's name as its instance.
struct ProgramWindow {
  std::string_view title{};
  std::string_view icon_picture{};  // empty: no icon
  Mode icon_mode = Mode::Ega640;
};

// Runs a program's body on a machine set up from the environment. A RuntimeError is shown in
// text mode and on standard error and gives status 1; a ProgramEnd gives its status.
int run_program(std::string_view program_name, const ProgramWindow& window, const std::function<void()>& body);

}  // namespace vpc
