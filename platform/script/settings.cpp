// The machine's settings from the environment.
#include <cstdlib>
#include <filesystem>

#include "platform/clock/clock.h"
#include "platform/machine/machine.h"

namespace vpc {
namespace {

// Unset and set to nothing both come back empty, so the callers treat the two alike.
std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

bool flag(const char* name, const std::string& value) {
  // The match is exact and case-sensitive: "True" or "on" throws instead of quietly counting as
  // off.
  if (value.empty() || value == "0" || value == "no" || value == "false") return false;
  if (value == "1" || value == "yes" || value == "true") return true;
  throw SetupError(std::string(name) + " must be 1, yes or true (on), or 0, no, false or empty (off), not \"" + value +
                   "\"");
}

}  // namespace

Settings Settings::from_environment() {
  Settings s;
  const std::string video = variable("VPC_VIDEO");
  if (video == "headless") s.headless = true;
  else if (!video.empty() && video != "sdl")
    throw SetupError("VPC_VIDEO must be sdl or headless, not \"" + video + "\"");

  s.script_path = variable("VPC_SCRIPT");
  s.clock_start = variable("VPC_CLOCK");
  // An empty start skips the check and stays empty in the settings.
  if (!s.clock_start.empty() && !parse_clock_start(s.clock_start))
    throw SetupError("VPC_CLOCK must be a time \"YYYY-MM-DD hh:mm:ss\" of the years " +
                     std::to_string(kFirstClockYear) + " to " + std::to_string(kLastClockYear) + ", not \"" +
                     s.clock_start + "\"");

  s.audio = variable("VPC_AUDIO");
  // The default depends on s.headless, so VPC_VIDEO has to be read before this.
  if (s.audio.empty()) s.audio = s.headless ? "none" : "sdl";
  if (s.audio.rfind("wav:", 0) == 0) {
    const std::string file = s.audio.substr(4);
    if (file.empty()) throw SetupError("VPC_AUDIO wav: needs a file name");
    // Made absolute here, so that a later change of working directory does not move the file.
    const std::filesystem::path path = std::filesystem::absolute(file);
    // Only a regular file is written: a pipe or a device would block or swallow the sound.
    std::error_code ec;
    // With an error code a missing file does not throw; its status simply fails the exists() tests
    // below.
    const auto status = std::filesystem::status(path, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
      throw SetupError("VPC_AUDIO wav: " + file + " is not a regular file");
    // A new file needs only its directory: "wav:out/a.wav" passes when out exists. Nothing is
    // created yet.
    if (!std::filesystem::exists(status) && !std::filesystem::is_directory(path.parent_path(), ec))
      throw SetupError("VPC_AUDIO wav: " + file + " cannot be created: no directory " + path.parent_path().string());
    s.audio = "wav:" + path.string();
  } else if (s.audio != "sdl" && s.audio != "none") {
    throw SetupError("VPC_AUDIO must be sdl, none or wav:FILE, not \"" + s.audio + "\"");
  }

  if (const std::string scale = variable("VPC_SCALE"); !scale.empty()) {
    char* end = nullptr;
    const long value = std::strtol(scale.c_str(), &end, 10);
    // "2x" stops at the x and is refused; a number too big for long is clamped by strtol and fails
    // the upper bound.
    if (*end != '\0' || value < 1 || value > 16) throw SetupError("VPC_SCALE must be a whole number from 1 to 16");
    s.scale = static_cast<int>(value);
  }
  s.fullscreen = flag("VPC_FULLSCREEN", variable("VPC_FULLSCREEN"));

  try {
    // Whatever standard exception the parsing throws leaves as a SetupError, like the other bad
    // settings.
    s.hand_off = hand_off_from([](const char* name) { return std::getenv(name); });
  } catch (const std::exception& e) { throw SetupError(e.what()); }
  return s;
}

}  // namespace vpc
