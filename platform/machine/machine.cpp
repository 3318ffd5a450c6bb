#include "platform/machine/machine.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/clock/clock.h"
#include "platform/clock/rnd.h"
#include "platform/files/filesystem.h"
#include "platform/keyboard/keyboard.h"
#include "platform/machine/backend.h"
#include "platform/machine/error.h"
#include "platform/screen/png.h"
#include "platform/screen/screen.h"
#include "platform/script/script_runner.h"
#include "platform/sound/audio_sink.h"
#include "platform/sound/speaker.h"

namespace vpc {
namespace {

// The machine looks after script and key repeat at least this often in virtual time (a window
// sets its own period);
// between these checks a charge is one addition and one comparison.
constexpr int64_t kCheckPeriodNs = 1'000'000;
// Blinking text: visible for one half of the period, hidden for the other.
// How long a window keeps the last screen of a program that ended by itself.
constexpr int64_t kLastScreenShownNs = 2'000'000'000;
constexpr int64_t kBlinkHalfPeriodNs = 266'666'667;
// The host id under which script commands hold keys.
constexpr int kScriptHostId = -1;

Machine* g_current = nullptr;

int64_t start_time(const Settings& settings) {
  if (settings.hand_off) return settings.hand_off->clock_ns;
  if (settings.clock_start.empty()) return host_local_time_ns();
  if (auto start = parse_clock_start(settings.clock_start)) return *start;
  throw SetupError("VPC_CLOCK must be a time \"YYYY-MM-DD hh:mm:ss\" of the years " + std::to_string(kFirstClockYear) +
                   " to " + std::to_string(kLastClockYear) + ", not \"" + settings.clock_start + "\"");
}

// A script is a regular file of at most this many bytes: a device or a pipe that never ends is
// refused before it is read.
constexpr std::size_t kMaxScriptBytes = 4 << 20;

std::vector<ScriptCommand> load_script(const std::string& path) {
  std::string source;
  try {
    source = read_regular_host_file(path, kMaxScriptBytes);
  } catch (const std::runtime_error& e) { throw SetupError("cannot read the script " + path + ": " + e.what()); }
  try {
    return parse_script(source);
  } catch (const ScriptError& e) { throw SetupError("script " + path + ", " + e.what()); }
}

}  // namespace

struct Machine::Impl final : ScriptHost {
  explicit Impl(const Settings& s);

  void advance(int64_t ns) {
    if (ns <= 0) return;
    int64_t target = 0;
    if (__builtin_add_overflow(clock.now_ns(), ns, &target)) target = INT64_MAX;
    while (target >= next_check_ns) {
      clock.move_to(next_check_ns);
      check();
    }
    clock.move_to(target);
  }

  void check();
  // Grows whenever the picture shown changes: what is drawn, and in text mode (the only one
  // that blinks) the phase of blinking text, so that a graphics screen standing still is not
  // made again at each phase.
  uint64_t frame_version() const {
    const bool blinks = !screen.graphics();
    return screen.changes() * 2 + (blinks ? static_cast<uint64_t>((clock.now_ns() / kBlinkHalfPeriodNs) % 2) : 0);
  }
  [[noreturn]] void end_run(int status, const std::string& message);
  void open_speaker();
  void close_speaker();
  ScriptRunner::Position script_position() const { return script ? script->position() : ScriptRunner::Position{}; }

  // ScriptHost
  void type_key(const std::string& key) override { keyboard.type(key); }
  void hold_key(const std::string& key) override { keyboard.key_down(key, kScriptHostId); }
  void resume_hold(const std::string& key, int64_t down_ns) override {
    keyboard.resume_hold(key, kScriptHostId, down_ns);
  }
  void release_key() override { keyboard.key_up(kScriptHostId); }
  bool shows_text(std::string_view cp437) override;
  void write_shot(const std::filesystem::path& file) override { write_png(screen.render(true), file); }
  void write_text(const std::filesystem::path& file) override;

  Settings settings;
  VirtualClock clock;
  Screen screen;
  Keyboard keyboard;
  Random random;
  std::unique_ptr<Speaker> speaker;
  MmlState tune_state;   // kept while another program has the speaker
  bool audio_continues;  // true once a sink of this run has been closed (or a parent's was)
  std::unique_ptr<Backend> backend;
  std::function<const Frame&()> render;
  std::optional<ScriptRunner> script;
  int64_t run_start_ns;
  int64_t next_check_ns;
  uint64_t changes_at_start;
  Processor processor = Processor::Slow;
  std::function<void()> watch;
  bool run_ended = false;
  int run_status = 0;
  bool finished = false;
  std::optional<HandOff> child;  // what was passed to the running child
  // The last negative text search, valid while the screen has not changed.
  uint64_t searched_changes = UINT64_MAX;
  std::string searched_text;
};

Machine::Impl::Impl(const Settings& s)
    : settings(s),
      clock(start_time(s)),
      keyboard([this] { return clock.now_ns(); }),
      audio_continues(s.hand_off.has_value()),
      run_start_ns(s.hand_off ? s.hand_off->run_start_ns : clock.now_ns()),
      next_check_ns(clock.now_ns()) {
  render = [this]() -> const Frame& { return screen.shown((clock.now_ns() / kBlinkHalfPeriodNs) % 2 == 0); };
  if (!settings.script_path.empty()) script.emplace(load_script(settings.script_path), *this);
  if (settings.hand_off) {
    for (const std::string& key : settings.hand_off->keys) keyboard.type(key);
    if (script) script->seek({settings.hand_off->script_line, settings.hand_off->script_started_ns});
  }
  if (settings.headless) backend = make_headless_backend();
  changes_at_start = screen.changes();
  open_speaker();
}

void Machine::Impl::open_speaker() {
  std::unique_ptr<AudioSink> sink = audio_continues
                                        ? make_audio_sink(settings.audio, settings.headless, AudioStart::Continue)
                                        : make_audio_sink(settings.audio, settings.headless);
  audio_continues = true;
  speaker = std::make_unique<Speaker>([this] { return clock.now_ns(); }, [this](int64_t ns) { advance(ns); },
                                      std::move(sink));
  speaker->set_mml_state(tune_state);
}

// The sound file or device is finished at the present virtual time, so that a program that
// follows (a child, a replacement) continues it without a gap or an overlap.
void Machine::Impl::close_speaker() {
  if (!speaker) return;
  tune_state = speaker->mml_state();  // the program's tune player outlasts the sound device
  speaker->close();
  speaker.reset();
}

void Machine::Impl::check() {
  const int64_t now = clock.now_ns();
  next_check_ns = now + kCheckPeriodNs;  // set first: what follows may end the run
  keyboard.advance_to(now);
  if (script) {
    if (auto end = script->run(now)) end_run(end->status, end->message);
  } else if (settings.headless && now - run_start_ns >= kHeadlessLimitNs) {
    end_run(0, "a headless run without a script stops after 10 minutes of virtual time");
  }
  // The window opens with the first thing drawn; a headless run never opens one.
  if (!backend && !settings.headless && screen.changes() != changes_at_start) {
    try {
      backend = make_window_backend(settings);
    } catch (const std::exception& e) {
      end_run(kStatusSetupError,
              std::string("cannot open the window: ") + e.what() + "; VPC_VIDEO=headless runs without one");
    }
  }
  if (backend && !backend->sync(now, frame_version(), render, keyboard)) end_run(0, "");
  if (watch) watch();
  int64_t next = now + (backend ? backend->sync_period_ns() : kCheckPeriodNs);
  // Without a window or a watch, a script that waits for its deadline has nothing to look at
  // before it (key repeats are due at their own times, below).
  if (settings.headless && !watch && script && script->waits_for_deadline()) next = INT64_MAX;
  if (script) next = std::min(next, script->next_deadline_ns());
  next = std::min(next, keyboard.next_repeat_ns());
  next_check_ns = std::max(next, clock.now_ns() + 1);
}

void Machine::Impl::end_run(int status, const std::string& message) {
  run_ended = true;
  run_status = status;
  if (!message.empty()) std::fprintf(stderr, "vpc: %s\n", message.c_str());
  throw ProgramEnd{status};
}

bool Machine::Impl::shows_text(std::string_view cp437) {
  const uint64_t changes = screen.changes();
  if (changes == searched_changes && cp437 == searched_text) return false;
  if (screen.shows_text(cp437)) return true;
  searched_changes = changes;
  searched_text = cp437;
  return false;
}

void Machine::Impl::write_text(const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << screen.text_grid_utf8();
  if (!out.flush()) throw std::runtime_error(std::strerror(errno));
}

// ---- Machine ----------------------------------------------------------------------------------

Machine::Machine(const Settings& settings) {
  if (g_current != nullptr) throw std::logic_error("a machine is already running");
  impl_ = std::make_unique<Impl>(settings);
  g_current = this;
}

Machine::~Machine() {
  if (g_current == this) g_current = nullptr;
}

Machine& Machine::current() {
  if (g_current == nullptr) throw std::logic_error("no machine is running");
  return *g_current;
}

Screen& Machine::screen() { return impl_->screen; }
Speaker& Machine::speaker() {
  if (!impl_->speaker) impl_->open_speaker();  // reopened after another program had the audio
  return *impl_->speaker;
}
Keyboard& Machine::keyboard() { return impl_->keyboard; }
VirtualClock& Machine::clock() { return impl_->clock; }
Random& Machine::random() { return impl_->random; }
const Settings& Machine::settings() const { return impl_->settings; }

void Machine::charge(Cost cost, int64_t units) { impl_->advance(cost_ns(cost, impl_->processor) * units); }

void Machine::set_processor(Processor processor) { impl_->processor = processor; }
Processor Machine::processor() const { return impl_->processor; }
void Machine::set_watch(std::function<void()> watch) { impl_->watch = std::move(watch); }

void Machine::advance_ns(int64_t ns) { impl_->advance(ns); }

void Machine::wait_for_key() {
  Impl& m = *impl_;
  while (!m.keyboard.has_key()) m.advance(std::max<int64_t>(1, m.next_check_ns - m.clock.now_ns()));
}

bool Machine::wait_for_key_within(int64_t ns) {
  Impl& m = *impl_;
  const int64_t deadline = m.clock.now_ns() + ns;
  while (!m.keyboard.has_key() && m.clock.now_ns() < deadline)
    m.advance(std::clamp<int64_t>(m.next_check_ns - m.clock.now_ns(), 1, deadline - m.clock.now_ns()));
  return m.keyboard.has_key();
}

void Machine::end_run(int status, const std::string& message) { impl_->end_run(status, message); }

void Machine::farewell() {
  Impl& m = *impl_;
  if (m.speaker) m.speaker->drain();
  const bool parent_waits = m.settings.hand_off && !m.settings.hand_off->hand_back_file.empty();
  if (m.backend && !m.settings.headless && !parent_waits) wait_for_key_within(kLastScreenShownNs);
}

void Machine::finish(int status) {
  Impl& m = *impl_;
  if (m.finished) return;
  m.finished = true;
  m.backend.reset();
  m.close_speaker();
  if (m.settings.hand_off && !m.settings.hand_off->hand_back_file.empty()) {
    const ScriptRunner::Position position = m.script_position();
    write_hand_back(m.settings.hand_off->hand_back_file,
                    HandBack{m.clock.now_ns(), position.line, position.started_ns, m.keyboard.pending(), m.run_ended,
                             m.run_ended ? m.run_status : status});
  }
}

HandOff Machine::start_child() {
  Impl& m = *impl_;
  if (m.backend) m.backend->suspend();
  m.close_speaker();
  const ScriptRunner::Position position = m.script_position();
  HandOff hand_off{m.clock.now_ns(), m.run_start_ns, position.line, position.started_ns, m.keyboard.pending(), ""};
  m.keyboard.clear();
  m.child = hand_off;
  return hand_off;
}

void Machine::child_ended(const std::optional<HandBack>& hand_back) {
  Impl& m = *impl_;
  // Without a hand-back the child took nothing: this program goes on where it stood.
  const HandBack back =
      hand_back
          ? *hand_back
          : HandBack{m.child->clock_ns, m.child->script_line, m.child->script_started_ns, m.child->keys, false, 0};
  m.child.reset();
  m.clock.move_to(back.clock_ns);
  m.keyboard.clear();
  for (const std::string& key : back.keys) m.keyboard.type(key);
  if (m.script) m.script->seek({back.script_line, back.script_started_ns});
  if (!m.speaker) m.open_speaker();
  if (m.backend) m.backend->resume();
  m.next_check_ns = m.clock.now_ns();
  if (back.run_ended) m.end_run(back.status, "");
}

HandOff Machine::prepare_replacement() {
  Impl& m = *impl_;
  if (!m.settings.headless) m.backend.reset();  // the window closes; headless stays as it is
  m.close_speaker();
  m.keyboard.clear();
  const ScriptRunner::Position position = m.script_position();
  // clang-format off
  return HandOff{m.clock.now_ns(), m.run_start_ns, position.line, position.started_ns, {},
                 // clang-format on
                 m.settings.hand_off ? m.settings.hand_off->hand_back_file : ""};
}

}  // namespace vpc
