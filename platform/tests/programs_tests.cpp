#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "machine_test_support.h"
#include "platform/clock/clock.h"
#include "platform/machine/error.h"
#include "platform/machine/machine.h"
#include "platform/machine/programs.h"
#include "platform/pc.h"
#include "platform/screen/cp437.h"
#include "platform/sound/speaker.h"

namespace vpc {
namespace {

using testing::EnvironmentSetting;
using testing::ScratchDirectory;
using testing::write_file;

void make_program(const std::filesystem::path& name) { std::filesystem::copy_file(VPC_TEST_CHILD, name); }

TEST(FindProgram, DosNamesFindTheProgramIgnoringCaseAndExtension) {
  ScratchDirectory dir;
  make_program("RITMO2");
  make_program("brux\xC6\x92");  // "bruxƒ" as UTF-8 on disk
  make_program("other.exe");
  write_file("readme", "not a program\n");
  struct Case {
    std::string dos_name;
    const char* found;  // nullptr: none
  };
  const Case cases[] = {
      {"ritmo2.exe", "RITMO2"},         {"RITMO2.EXE", "RITMO2"},   {"Ritmo2", "RITMO2"}, {"brux\x9F", "brux\xC6\x92"},
      {"BRUX\x9F.EXE", "brux\xC6\x92"}, {"other.exe", "other.exe"}, {"OTHER", nullptr},   {"readme", nullptr},
      {"missing.exe", nullptr},         {".exe", nullptr},
  };
  for (const Case& c : cases) {
    const auto found = find_program(c.dos_name);
    if (c.found == nullptr) {
      EXPECT_FALSE(found) << c.dos_name;
    } else {
      ASSERT_TRUE(found) << c.dos_name;
      EXPECT_EQ(found->filename().string(), c.found) << c.dos_name;
    }
  }
}

// A parent program on a headless machine driven by `script`, with the child program as "ritmo2".
struct ParentRun {
  ScratchDirectory dir;
  EnvironmentSetting video{"VPC_VIDEO", "headless"};
  EnvironmentSetting audio{"VPC_AUDIO", "none"};
  EnvironmentSetting clock{"VPC_CLOCK", "2024-05-06 10:00:00"};
  EnvironmentSetting script;
  std::unique_ptr<Machine> machine;

  explicit ParentRun(const std::string& script_text)
      : script("VPC_SCRIPT", (std::filesystem::current_path() / "vpc-run.script").string()) {
    write_file("vpc-run.script", script_text);
    make_program("ritmo2");
    machine = std::make_unique<Machine>(Settings::from_environment());
  }
  double seconds() const { return static_cast<double>(machine->clock().seconds_since_midnight()) - 36000.0; }
  // What the child noted: the time it began, the key it read, the time it read it.
  struct Note {
    double started = 0, read_at = 0;
    std::string key;
  };
  static Note child_note() {
    std::istringstream in(testing::read_file("child.out"));
    Note note;
    in >> note.started >> note.key >> note.read_at;
    note.started -= 36000.0;
    note.read_at -= 36000.0;
    return note;
  }
};

TEST(RunAndWait, TheChildGoesOnWithTheClockAndScriptAndHandsThemBack) {
  ParentRun run("wait 400\nkey \"x\"\nwait 5000\nkey \"y\"\nwait 10\n");
  run_and_wait("RITMO2.EXE");
  const auto note = ParentRun::child_note();
  EXPECT_NEAR(note.started, 0.3, 0.01);  // after the cost of starting a program
  EXPECT_EQ(note.key, "x");
  EXPECT_NEAR(note.read_at, 0.4, 0.01);   // the script's wait began in the parent
  EXPECT_NEAR(run.seconds(), 2.4, 0.01);  // the child let two seconds pass
  EXPECT_EQ(wait_key(), "y");             // the parent goes on with the child's wait
  EXPECT_NEAR(run.seconds(), 5.4, 0.01);
}

TEST(RunAndWait, PendingKeysGoToTheChildAndLeftOnesComeBack) {
  ParentRun run("key \"k\" \"l\"\nwait 10000\n");
  run.machine->charge(Cost::Call);
  run_and_wait("ritmo2.exe");
  EXPECT_EQ(ParentRun::child_note().key, "k");
  EXPECT_EQ(inkey(), "l");
}

TEST(RunAndWait, AChildThatEndsTheRunEndsTheParentToo) {
  struct Case {
    const char* script;
    int status;
    double ends_at;
  };
  const Case cases[] = {
      {"key \"k\"\nwait 1000\n", 0, 1.0},  // the script ran out in the child
      {"key \"k\"\nwait 500\nquit\n", 0, 0.5},
      {"key \"k\"\nuntil-text \"never\" 800\n", 3, 0.8},
  };
  for (const Case& c : cases) {
    ParentRun run(c.script);
    try {
      run_and_wait("ritmo2.exe");
      ADD_FAILURE() << "the parent went on: " << c.script;
    } catch (const ProgramEnd& end) {
      EXPECT_EQ(end.status, c.status) << c.script;
      EXPECT_NEAR(run.seconds(), c.ends_at, 0.01) << c.script;
    }
  }
}

TEST(RunAndWait, TheTunePlayerKeepsItsStateAcrossTheChild) {
  ParentRun run("key \"k\"\nwait 10000\n");
  play("O1 L8 T200 MS C");
  run_and_wait("ritmo2.exe");
  const MmlState state = run.machine->speaker().mml_state();
  EXPECT_EQ(state.octave, 1);
  EXPECT_EQ(state.length, 8);
  EXPECT_EQ(state.tempo, 200);
  EXPECT_EQ(state.articulation, Articulation::Staccato);
}

// A process that has ended, or stays only as an entry for its parent to reap.
bool process_gone(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string pid_field, name, state;
  return !(stat >> pid_field >> name >> state) || state == "Z" || state == "X";
}

TEST(RunAndWait, TheChildEndsWhenItsParentIsKilled) {
  ScratchDirectory dir;
  write_file("ritmo2", "#!/bin/sh\necho $$ > child.pid.new && mv child.pid.new child.pid\nexec sleep 120\n");
  std::filesystem::permissions("ritmo2", std::filesystem::perms::owner_all);
  const pid_t parent = ::fork();
  ASSERT_GE(parent, 0);
  if (parent == 0) {  // the parent program: runs the child and waits for it
    ::setenv("VPC_VIDEO", "headless", 1);
    ::setenv("VPC_AUDIO", "none", 1);
    Machine machine(Settings::from_environment());
    run_and_wait("ritmo2.exe");
    ::_exit(0);
  }
  // Generous limits: they only keep a broken build from hanging.
  for (int i = 0; i < 2000 && !std::filesystem::exists("child.pid"); ++i) ::usleep(10'000);
  pid_t child = 0;
  std::ifstream("child.pid") >> child;
  ASSERT_GT(child, 0);
  ::kill(parent, SIGKILL);
  ::waitpid(parent, nullptr, 0);
  for (int i = 0; i < 2000 && !process_gone(child); ++i) ::usleep(10'000);
  EXPECT_TRUE(process_gone(child));
  if (!process_gone(child)) ::kill(child, SIGKILL);
}

TEST(RunAndWait, AMissingProgramIsNoError) {
  ParentRun run("wait 10000\n");
  const int64_t before = run.machine->clock().now_ns();
  EXPECT_NO_THROW(run_and_wait("nothere.exe"));
  EXPECT_NO_THROW(run_and_wait(""));
  EXPECT_EQ(run.machine->clock().now_ns() - before, 2 * cost_ns(Cost::ProgramStart, Processor::Slow));
}

TEST(ReplaceProgram, AReplacedChildHandsOverThroughItsReplacement) {
  // "k" waits in the buffer when the child is replaced: pending input is dropped.
  ParentRun run("key \"k\"\nwait 1000\nkey \"x\"\nwait 5000\nkey \"y\"\nwait 10\n");
  make_program("second");
  write_file("replace.me", "");
  run_and_wait("ritmo2.exe");
  const auto note = ParentRun::child_note();
  EXPECT_NEAR(note.started, 0.6, 0.01);  // two program starts: the child, then its replacement
  EXPECT_EQ(note.key, "x");
  EXPECT_NEAR(run.seconds(), 3.0, 0.01);
  EXPECT_EQ(wait_key(), "y");
}

TEST(ReplaceProgram, AMissingProgramIsFileNotFound) {
  ParentRun run("wait 10000\n");
  try {
    replace_program("brux\x9F");
    ADD_FAILURE() << "replaced by nothing";
  } catch (const RuntimeError& error) { EXPECT_STREQ(error.what(), "File not found"); }
}

// A program file that cannot start ("File not found") leaves a headless run headless: what is
// drawn next opens no window (no window can open here: SDL is given no driver it has).
TEST(ReplaceProgram, AFailedReplacementStaysHeadless) {
  EnvironmentSetting driver("SDL_VIDEODRIVER", "no-such-driver");
  ParentRun run("wait 10000\n");
  write_file("brux\xC6\x92", "");
  std::filesystem::permissions("brux\xC6\x92", std::filesystem::perms::owner_all);
  EXPECT_THROW(replace_program("brux\x9F"), RuntimeError);
  EXPECT_NO_THROW({
    print("drawn");
    pause_seconds(1);
  });
}

}  // namespace
}  // namespace vpc
