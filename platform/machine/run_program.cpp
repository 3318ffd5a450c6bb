// A program's life on the machine: set up from the environment, the body, and how it ends.
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/files/file_group.h"
#include "platform/files/filesystem.h"
#include "platform/machine/error.h"
#include "platform/machine/machine.h"
#include "platform/pc.h"
#include "platform/screen/cp437.h"

namespace vpc {
namespace {

// How long a window shows a run-time error when no key is pressed.
constexpr int64_t kErrorShownNs = 10LL * 1'000'000'000;

// Shows the run-time error at the bottom of a text screen, as the machine's run-time does.
void show_error(Machine& machine, const char* message) {
  try {
    screen(Mode::Text);
    locate(24, 1);
    print(message);
    if (!machine.settings().headless) machine.wait_for_key_within(kErrorShownNs);
  } catch (const ProgramEnd&) {
    // The script or the window ended the run while the message stood: nothing more to show.
  }
}

}  // namespace

int run_program(std::string_view program_name, const ProgramWindow& window, const std::function<void()>& body) {
  // A write beyond the user's file-size limit fails with EFBIG, as on a full disk, instead of
  // ending the program without a word.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::string name(program_name);
  std::unique_ptr<Machine> machine;
  try {
    Settings settings = Settings::from_environment();
    settings.title = window.title;
    settings.program = name;
    settings.icon_picture = window.icon_picture;
    settings.icon_mode = window.icon_mode;
    machine = std::make_unique<Machine>(settings);
  } catch (const SetupError& e) {
    std::fprintf(stderr, "%s: %s\n", name.c_str(), e.what());
    return kStatusSetupError;
  }
  int status = 0;
  try {
    // Of a program killed while it wrote files: a decided group of files is put in place (a
    // rename that fails is a run-time error), then every other temporary file is dropped.
    finish_interrupted_commit();
    remove_leftover_temporaries();
    body();
  } catch (const ProgramEnd& end) {
    status = end.status;
    if (end.by_the_program) {
      try {
        machine->farewell();
      } catch (const ProgramEnd& late) {
        status = late.status;  // the script or the window ended the run meanwhile
      }
    }
  } catch (const RuntimeError& error) {
    if (error.file().empty()) std::fprintf(stderr, "%s: %s\n", name.c_str(), error.what());
    else std::fprintf(stderr, "%s: %s: %s\n", name.c_str(), error.what(), utf8_from_cp437(error.file()).c_str());
    show_error(*machine, error.what());
    status = 1;
  }
  machine->finish(status);
  return status;
}

void end_program() { throw ProgramEnd{0, true}; }

}  // namespace vpc
