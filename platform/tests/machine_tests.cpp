/*
 * Runs a headless machine on its virtual clock under small scripts, then checks the settings read
 * from the environment and the status with which whole programs end. The script tests build a
 * Machine from headless_with_script and compare clock readings taken before and after, in virtual
 * nanoseconds. A ScratchDirectory has to be alive before a script is written, because files are
 * named relative to the current directory. Environment tests set values through
 * EnvironmentSetting, whose destructor puts the old value back before the next case. The
 * RunProgram tests hand a body to run_program and look at the status and the files or messages
 * left behind.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "machine_test_support.h"
#include "platform/clock/clock.h"
#include "platform/keyboard/keyboard.h"
#include "platform/machine/error.h"
#include "platform/machine/machine.h"
#include "platform/pc.h"

namespace vpc {
namespace {

using testing::EnvironmentSetting;
using testing::ScratchDirectory;
using testing::write_file;

// The clock and advance_ns count nanoseconds while scripts count milliseconds: "wait 250" is 250 *
// kMs = 250,000,000 ns.
constexpr int64_t kMs = 1'000'000;

// With a script text, this writes run.script into the current directory, so the caller needs a
// live ScratchDirectory. The fixed clock start keeps runs independent of the real date.
Settings headless_with_script(const std::string& script) {
  Settings settings;
  settings.headless = true;
  settings.audio = "none";
  settings.clock_start = "2024-05-06 10:00:00";
  // An empty text means no script at all, which differs from a script that does nothing: the
  // former runs for ten minutes, the latter ends at once.
  if (!script.empty()) {
    write_file("run.script", script);
    settings.script_path = "run.script";
  }
  return settings;
}

// inkey returns at once, empty if no key is there, while wait_key lets virtual time pass until one
// comes. The last "wait 10000" is needed because the run ends when the script runs out.
TEST(MachineScript, KeysReachTheProgramAtTheirTime) {
  ScratchDirectory dir;
  Machine machine(headless_with_script("wait 250\nkey \"a\" Esc\nwait 10000\n"));
  const int64_t start = machine.clock().now_ns();
  EXPECT_EQ(inkey(), "");
  EXPECT_EQ(wait_key(), "a");
  EXPECT_GE(machine.clock().now_ns() - start, 250 * kMs);
  EXPECT_LT(machine.clock().now_ns() - start, 251 * kMs);
  // One key command typed both keys, so Esc already lies in the buffer and needs no further wait.
  EXPECT_EQ(inkey(), "\x1b");
  EXPECT_EQ(inkey(), "");
}

// The keys must arrive inside a single advance, not just between calls. One "x" and 14 blanks make
// 15 keys, after which further repeats of the held key are lost.
TEST(MachineScript, KeysComeWhileTimePassesInOneStretch) {
  ScratchDirectory dir;
  // As while a tune plays: the program reads nothing for two seconds.
  Machine machine(headless_with_script("wait 100\nkey \"x\"\nhold Space 1000\nwait 5000\n"));
  machine.advance_ns(2000 * kMs);
  std::string keys;
  // An empty string from inkey marks the drained buffer and ends the loop.
  for (std::string key; !(key = inkey()).empty();) keys += key;
  EXPECT_EQ(keys, "x" + std::string(14, ' '));  // the buffer filled up while nobody read
}

// The end of a script arrives as a ProgramEnd thrown out of whatever call lets the time pass.
// Status 0 stands for a script that ran out or quit, 3 for a text that did not appear in time, 2
// for a command that could not write its file.
TEST(MachineScript, TheScriptEndsTheRun) {
  struct Case {
    const char* script;  // "": no script
    int status;
    int64_t ends_after_ms;
  };
  const Case cases[] = {
      {"wait 100\n", 0, 100},
      {"# nothing but a comment\n", 0, 0},
      {"wait 20\nquit\nwait 5000\n", 0, 20},
      {"until-text \"never shown\" 200\n", 3, 200},
      {"wait 5\ntext no/such/dir/grid.txt\n", 2, 5},
      {"", 0, 10 * 60 * 1000},  // headless without a script: ten minutes
  };
  for (const Case& c : cases) {
    ScratchDirectory dir;
    Machine machine(headless_with_script(c.script));
    const int64_t start = machine.clock().now_ns();
    try {
      // Twenty minutes exceeds the longest case, ten minutes, so a normal return means that
      // nothing ended the run.
      machine.advance_ns(20LL * 60 * 1000 * kMs);
      ADD_FAILURE() << "the run went on: " << c.script;
    } catch (const ProgramEnd& end) {
      EXPECT_EQ(end.status, c.status) << c.script;
      // Exact equality: the clock must stop at the moment of the end, not at the end of the
      // requested stretch. The quit case stops at 20 ms, with neither the 5000 ms wait nor the
      // twenty minutes added.
      EXPECT_EQ(machine.clock().now_ns() - start, c.ends_after_ms * kMs) << c.script;
    }
  }
}

// A script is a regular file of at most 4 MiB: a device, a pipe, a directory or a larger file is
// refused at once with the reason, before anything is read from it.
TEST(MachineScript, OnlyARegularFileOfBoundedSizeIsAScript) {
  ScratchDirectory dir;
  // Opening a pipe that has no writer would block, so a machine that opened it plainly for reading
  // would hang here instead of failing.
  ASSERT_EQ(::mkfifo("pipe.script", 0600), 0);
  std::filesystem::create_directory("dir.script");
  write_file("large.script", "");
  // Growing the empty file gives 4,194,305 bytes, one over the limit, without building the text in
  // memory.
  std::filesystem::resize_file("large.script", (4 << 20) + 1);
  for (const char* path : {"/dev/zero", "pipe.script", "dir.script", "large.script", "missing.script"}) {
    Settings settings = headless_with_script("");
    settings.script_path = path;
    EXPECT_THROW(Machine machine(settings), SetupError) << path;
  }
  // Exactly at the limit: 4,194,303 signs and a newline make 4,194,304 bytes, all of it one
  // comment line.
  write_file("largest.script", std::string((4 << 20) - 1, '#') + "\n");
  Settings settings = headless_with_script("");
  settings.script_path = "largest.script";
  EXPECT_NO_THROW(Machine machine(settings));
}

TEST(MachineScript, TextCommandWritesTheGridFile) {
  ScratchDirectory dir;
  Machine machine(headless_with_script("text grid.txt\nwait 100\n"));
  // The charge moves the clock, which gives the script its turn. The wait after the text command
  // keeps the script from running out and throwing ProgramEnd here.
  machine.charge(Cost::Call);
  EXPECT_TRUE(std::filesystem::exists("grid.txt"));
}

// No file is written for an empty script, so no ScratchDirectory is needed. All charges together
// must stay below the ten minutes after which a run without a script ends.
TEST(MachineCharge, ChargesComeFromThePaceTableOfTheChosenProcessor) {
  Machine machine(headless_with_script(""));
  EXPECT_EQ(machine.processor(), Processor::Slow);
  for (Processor processor : kAllProcessors) {
    machine.set_processor(processor);
    for (Cost cost : kAllCosts) {
      // Zero units must cost nothing, and 1000 units exactly 1000 times one unit, with no rounding
      // in between.
      for (int64_t units : {0, 1, 1000}) {
        const int64_t before = machine.clock().now_ns();
        machine.charge(cost, units);
        EXPECT_EQ(machine.clock().now_ns() - before, units * cost_ns(cost, processor))
            << cost_name(cost) << " " << processor_name(processor);
      }
    }
  }
}

// The fast machine is the one the busy-waits were written for: every statement is cheaper
// there, and the 40,000 counts of a play pass take about 20 ms.
TEST(MachineCharge, TheFastMachineIsFasterAtEverything) {
  for (Cost cost : kAllCosts)
    EXPECT_LT(cost_ns(cost, Processor::Fast), cost_ns(cost, Processor::Slow)) << cost_name(cost);
  // The limits below admit a cost of 375 to 625 ns a count: 40,000 * 375 = 15,000,000 and 40,000 *
  // 625 = 25,000,000.
  const int64_t pass_wait_ns = 40'000 * cost_ns(Cost::BusyWaitCount, Processor::Fast);
  EXPECT_GE(pass_wait_ns, 15'000'000);
  EXPECT_LE(pass_wait_ns, 25'000'000);
}

TEST(MachineSettings, FromTheEnvironment) {
  ScratchDirectory dir;
  struct Case {
    const char* name;
    const char* value;
    bool accepted;
  };
  // The clock cases sit on both sides of the bounds, one second apart. The 2262 date lies just
  // past what an int64_t can hold in nanoseconds since 1970, so it must be refused and not wrap
  // round to an accepted year.
  const Case cases[] = {
      // clang-format off
      {"VPC_VIDEO", "headless", true}, {"VPC_VIDEO", "sdl", true},     {"VPC_VIDEO", "x11", false},
      {"VPC_AUDIO", "none", true},     {"VPC_AUDIO", "wav:", false},   {"VPC_AUDIO", "loud", false},
      // A WAV file is a regular file: not a pipe or device, not in a directory that is not there.
      {"VPC_AUDIO", "wav:sound.wav", true}, {"VPC_AUDIO", "wav:pipe", false},
      {"VPC_AUDIO", "wav:/dev/null", false}, {"VPC_AUDIO", "wav:no/such/dir/sound.wav", false},
      {"VPC_SCALE", "3", true},        {"VPC_SCALE", "0", false},      {"VPC_SCALE", "3x", false},
      {"VPC_FULLSCREEN", "1", true},   {"VPC_FULLSCREEN", "maybe", false},
      {"VPC_CLOCK", "2024-05-06 10:00:00", true}, {"VPC_CLOCK", "yesterday", false},
      {"VPC_CLOCK", "1980-01-01 00:00:00", true}, {"VPC_CLOCK", "2099-12-31 23:59:59", true},
      {"VPC_CLOCK", "1979-12-31 23:59:59", false}, {"VPC_CLOCK", "2100-01-01 00:00:00", false},
      {"VPC_CLOCK", "2262-04-11 23:47:17", false}, {"VPC_CLOCK", "9999-12-31 23:59:59", false},
      // clang-format on
      {"VPC_CLOCK", "0000-01-01 00:00:00", false},
  };
  // Only SetupError counts as a refusal; another exception leaves the lambda and fails the test.
  auto accepted = [] {
    try {
      Settings::from_environment();
      return true;
    } catch (const SetupError&) { return false; }
  };
  ASSERT_EQ(::mkfifo("pipe", 0600), 0);
  for (const Case& c : cases) {
    // Undone after each case, so a refused value cannot spoil the next one.
    EnvironmentSetting setting(c.name, c.value);
    EXPECT_EQ(accepted(), c.accepted) << c.name << "=" << c.value;
  }
  // A hand-off is read when VPC_CLOCK_NS is there, and must then be well formed.
  struct HandOffCase {
    const char* clock_ns;
    const char* keys;
    bool accepted;
  };
  // Clock readings outside the years 1980 to 2199 are no hand-off of this machine.
  const HandOffCase hand_offs[] = {{"12x", "", false},
                                   {"1709294400000000000", "0d.zz", false},
                                   {"1709294400000000000", "0d.0048", true},
                                   {"5", "", false},
                                   {"315532800000000000", "", true},
                                   {"7258118399999999999", "", true},
                                   {"7258118400000000000", "", false},
                                   {"9223372036854775807", "", false}};
  // The accepted readings are the first nanosecond of 1980 and the last of 2199. The final case
  // still fits an int64_t but is out of range.
  for (const HandOffCase& c : hand_offs) {
    EnvironmentSetting clock_ns("VPC_CLOCK_NS", c.clock_ns);
    EnvironmentSetting keys("VPC_KEYS", c.keys);
    EXPECT_EQ(accepted(), c.accepted) << c.clock_ns << " " << c.keys;
  }

  // Every value the README names for VPC_FULLSCREEN, read as it says.
  const std::pair<const char*, bool> fullscreen_values[] = {
      {"1", true}, {"yes", true}, {"true", true}, {"0", false}, {"no", false}, {"false", false}, {"", false}};
  // Here the meaning counts and not just the acceptance: an empty value is valid and means off.
  for (const auto& [value, on] : fullscreen_values) {
    EnvironmentSetting fullscreen("VPC_FULLSCREEN", value);
    EXPECT_EQ(Settings::from_environment().fullscreen, on) << "VPC_FULLSCREEN=" << value;
  }

  EnvironmentSetting video("VPC_VIDEO", "headless");
  // The directory must exist before the settings are read, since a WAV path in a missing directory
  // is refused.
  std::filesystem::create_directory("out");
  EnvironmentSetting audio("VPC_AUDIO", "wav:out/sound.wav");
  const Settings settings = Settings::from_environment();
  EXPECT_TRUE(settings.headless);
  // The relative name comes back absolute, so a later change of the current directory does not
  // move the sound file.
  EXPECT_EQ(settings.audio, "wav:" + (dir.path() / "out/sound.wav").string());
  EXPECT_FALSE(settings.hand_off);
}

TEST(RunProgram, StatusOfEachWayAProgramEnds) {
  ScratchDirectory dir;
  write_file("good.script", "wait 1000\n");
  // The unknown command stands behind a wait, yet status 2 is expected even from a body that
  // returns at once.
  write_file("bad.script", "wait 10\nklick\n");
  struct Case {
    const char* video;
    const char* script;
    std::function<void()> body;
    // 0 for a body that returns, calls end_program or outlives its script, 1 for a runtime error
    // raised by fail, 2 for a setup that is refused.
    int status;
  };
  const Case cases[] = {
      {"headless", "good.script", [] {}, 0},
      {"headless", "good.script", [] { end_program(); }, 0},
      {"headless", "good.script", [] { fail(msg::kFileNotFound); }, 1},
      {"headless", "good.script", [] { Machine::current().advance_ns(5'000'000'000); }, 0},
      {"headless", "bad.script", [] {}, 2},
      {"headless", "missing.script", [] {}, 2},
      {"vga", "good.script", [] {}, 2},
  };
  for (const Case& c : cases) {
    EnvironmentSetting video("VPC_VIDEO", c.video);
    EnvironmentSetting script("VPC_SCRIPT", c.script);
    EnvironmentSetting audio("VPC_AUDIO", std::nullopt);
    EXPECT_EQ(run_program("test", {"Test"}, c.body), c.status) << c.video << " " << c.script;
  }
}

// Without a display a program that draws says so in one line, with the way to run headless,
// and ends with status 2 (never running on unseen).
TEST(RunProgram, WithoutADisplayTheWindowSaysSoAndEndsWithStatus2) {
  ScratchDirectory dir;
  EnvironmentSetting video("VPC_VIDEO", std::nullopt);
  EnvironmentSetting audio("VPC_AUDIO", "none");
  // Both display variables have to go, or the window could open on a desktop. SDL_VIDEODRIVER goes
  // too, as it could name a driver that needs no display.
  EnvironmentSetting display("DISPLAY", std::nullopt);
  EnvironmentSetting wayland("WAYLAND_DISPLAY", std::nullopt);
  EnvironmentSetting driver("SDL_VIDEODRIVER", std::nullopt);
  ::testing::internal::CaptureStderr();
  const int status = run_program("test", {"Test"}, [] {
    screen(Mode::Text);
    print_line("hello");
    Machine::current().advance_ns(10'000'000);
  });
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, kStatusSetupError);
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("no display"), std::string::npos) << said;
  EXPECT_NE(said.find("VPC_VIDEO=headless"), std::string::npos) << said;
}

// last.txt is written 500 ms after the text is seen, when the body has long called end_program. It
// can exist only if the run goes on, with the screen intact, while the tone lasts; "none" as audio
// must not shorten that.
TEST(RunProgram, TheLastScreenStaysWhileTheLastSoundsPlay) {
  ScratchDirectory dir;
  // The program prints and ends while its tone still sounds: the script still sees the screen.
  write_file("last.script", "until-text \"Arrivederci\" 1000\nwait 500\ntext last.txt\n");
  EnvironmentSetting video("VPC_VIDEO", "headless");
  EnvironmentSetting script("VPC_SCRIPT", "last.script");
  EnvironmentSetting audio("VPC_AUDIO", "none");
  const int status = run_program("test", {"Test"}, [] {
    screen(Mode::Text);
    print_line("Arrivederci");
    sound(440, 18.2);
    end_program();
  });
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(std::filesystem::exists("last.txt"));
}

}  // namespace
}  // namespace vpc
