/*
 * Carries out script commands one after another as the caller's clock advances. run() hands the
 * current command to step(), moves on while commands finish, and returns when one has to wait; the
 * caller then calls it again with a later time. next_ and started_ns_ hold the whole progress,
 * which position() reports by line and seek() restores.
 */
#include "platform/script/script_runner.h"

#include <utility>

#include "platform/screen/cp437.h"

namespace vpc {

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, ScriptHost& host)
    : commands_(std::move(commands)), host_(host) {}

std::optional<ScriptEnd> ScriptRunner::run(int64_t now_ns) {
  while (next_ < commands_.size()) {
    bool done = false;
    if (auto end = step(commands_[next_], now_ns, done)) return end;
    if (!done) return std::nullopt;
    ++next_;
    // The next command begins at the now_ns of this call, not at the deadline just passed, so a
    // late call shifts everything after it.
    started_ns_ = -1;
  }
  return ScriptEnd{0, ""};
}

std::optional<ScriptEnd> ScriptRunner::step(const ScriptCommand& command, int64_t now_ns, bool& done) {
  using Kind = ScriptCommand::Kind;
  // A negative start means the command has not begun. It stays set across calls, so a held key is
  // pressed once and the deadline does not move.
  const bool starting = started_ns_ < 0;
  if (starting) started_ns_ = now_ns;
  const int64_t deadline = started_ns_ + command.ms * 1'000'000;
  // Made only for a message: a step runs at every check of the clock.
  const auto where = [&] { return " (script line " + std::to_string(command.line) + ")"; };
  switch (command.kind) {
    case Kind::Key:
      for (const std::string& key : command.keys) host_.type_key(key);
      done = true;
      break;
    case Kind::Hold:
      if (starting) host_.hold_key(command.keys[0]);
      done = now_ns >= deadline;
      if (done) host_.release_key();
      break;
    case Kind::Wait: done = now_ns >= deadline; break;
    case Kind::UntilText:
      // The text is looked for before the limit is tested, so text that shows exactly at the
      // deadline still counts.
      done = host_.shows_text(command.text);
      if (!done && now_ns >= deadline)
        return ScriptEnd{kStatusUntilTextLimit, "the text \"" + utf8_from_cp437(command.text) +
                                                    "\" did not appear within " + std::to_string(command.ms) + " ms" +
                                                    where()};
      break;
    case Kind::Shot:
    case Kind::Text:
      try {
        if (command.kind == Kind::Shot) host_.write_shot(command.text);
        else host_.write_text(command.text);
      } catch (const std::exception& e) {
        return ScriptEnd{kStatusScriptError, "cannot write " + command.text + ": " + e.what() + where()};
      }
      done = true;
      break;
    case Kind::Quit:
      // run() returns at once when it gets an end, before its own advance, so the step past the
      // quit is made here.
      ++next_;
      started_ns_ = -1;
      return ScriptEnd{0, ""};
  }
  return std::nullopt;
}

int64_t ScriptRunner::next_deadline_ns() const {
  if (next_ >= commands_.size() || started_ns_ < 0) return INT64_MAX;
  const ScriptCommand& command = commands_[next_];
  // Keys are typed within one step and have no deadline.
  if (command.kind == ScriptCommand::Kind::Key) return INT64_MAX;
  return started_ns_ + command.ms * 1'000'000;
}

bool ScriptRunner::waits_for_deadline() const {
  if (next_ >= commands_.size() || started_ns_ < 0) return false;
  const ScriptCommand::Kind kind = commands_[next_].kind;
  return kind == ScriptCommand::Kind::Wait || kind == ScriptCommand::Kind::Hold;
}

ScriptRunner::Position ScriptRunner::position() const {
  if (next_ >= commands_.size()) return {kPastTheEnd, -1};
  return {commands_[next_].line, started_ns_};
}

void ScriptRunner::seek(Position position) {
  next_ = 0;
  while (next_ < commands_.size() && commands_[next_].line < position.line) ++next_;
  const bool same_command = next_ < commands_.size() && commands_[next_].line == position.line;
  // A start time is kept only for the very same line: a 3000 ms wait begun at 2 s still ends at 5
  // s. If that line holds no command, the next one starts afresh. kPastTheEnd skips them all. A
  // hold already under way needs resume_hold(), since step() presses the key only when starting.
  started_ns_ = same_command ? position.started_ns : -1;
  if (same_command && started_ns_ >= 0 && commands_[next_].kind == ScriptCommand::Kind::Hold)
    host_.resume_hold(commands_[next_].keys[0], started_ns_);
}

}  // namespace vpc
