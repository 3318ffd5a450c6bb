/*
 * Runs parsed scripts against a fake host on a clock that the tests move by hand, so no test
 * sleeps. The test passes the time to run(), the runner calls back into the host for keys, files
 * and screen text, and the host logs those calls with its own clock. A run goes on while run()
 * returns nothing, and its end carries a status: 0 for exhausted or quit, 2 for a file that could
 * not be written, 3 for a text that did not appear in time.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/script/script_runner.h"

namespace vpc {
namespace {

constexpr int64_t kMs = 1'000'000;

// Records what the script did, as "time:event" entries.
struct FakeHost : ScriptHost {
  int64_t now = 0;
  std::vector<std::string> events;
  std::string screen_text;
  bool files_fail = false;

  // Stamps the event with the host's own clock, not with the time given to run(), so a test that
  // checks stamps must set `now` before it calls the runner.
  void note(const std::string& event) { events.push_back(std::to_string(now / kMs) + ":" + event); }
  void type_key(const std::string& key) override { note("type " + key); }
  void hold_key(const std::string& key) override { note("hold " + key); }
  void resume_hold(const std::string& key, int64_t down_ns) override {
    note("resume " + key + " from " + std::to_string(down_ns / kMs));
  }
  void release_key() override { note("release"); }
  bool shows_text(std::string_view text) override { return screen_text.find(text) != std::string::npos; }
  void write_shot(const std::filesystem::path& file) override { write("shot", file); }
  void write_text(const std::filesystem::path& file) override { write("text", file); }
  void write(const char* what, const std::filesystem::path& file) {
    // Thrown before note(), so a failed write leaves no event; the runner has to turn the
    // exception into the end of the run.
    if (files_fail) throw std::runtime_error("No such file or directory");
    note(std::string(what) + " " + file.string());
  }
};

// Calls run() every millisecond up to `until_ms`; returns how the script ended the run, if it did.
std::optional<ScriptEnd> run_until(ScriptRunner& runner, FakeHost& host, int64_t until_ms) {
  // Returning from inside the loop skips the increment, so host.now stays at the very millisecond
  // in which the script ended.
  for (; host.now <= until_ms * kMs; host.now += kMs)
    if (auto end = runner.run(host.now)) return end;
  // The loop leaves one step too late: with until_ms = 100 it stops at 101, and this goes back to
  // 100, the last time run() saw.
  host.now -= kMs;
  return std::nullopt;
}

TEST(ScriptRunner, CommandsRunInTurnOnTheVirtualClock) {
  FakeHost host;
  ScriptRunner runner(parse_script("key \"a\" Enter\nwait 100\nhold Up 50\nshot s.png\ntext t.txt\nwait 10"), host);
  const auto end = run_until(runner, host, 1000);
  ASSERT_TRUE(end);
  EXPECT_EQ(end->status, 0);  // exhausted
  // Keys and files take no time: 100 for the wait, 50 for the hold and 10 for the last wait make
  // 160.
  EXPECT_EQ(host.now, 160 * kMs);
  // The length 2 is needed, since a string made from the bare literal would stop at the zero byte.
  const std::vector<std::string> expected = {"0:type a",    "0:type \r",      "100:hold " + std::string("\0H", 2),
                                             "150:release", "150:shot s.png", "150:text t.txt"};
  EXPECT_EQ(host.events, expected);
}

TEST(ScriptRunner, NextDeadlineIsTheEndOfTheWaitingCommand) {
  FakeHost host;
  ScriptRunner runner(parse_script("wait 30\nuntil-text \"go\" 500\nhold Space 20"), host);
  EXPECT_FALSE(runner.run(5 * kMs));
  // A command's time counts from the run() that reaches it, not from zero: first called at 5, wait
  // 30 ends at 35.
  EXPECT_EQ(runner.next_deadline_ns(), 35 * kMs);
  EXPECT_FALSE(runner.run(35 * kMs));
  EXPECT_EQ(runner.next_deadline_ns(), 535 * kMs);  // the limit of until-text
  host.screen_text = "ready, go";
  // The text is found at 40, and the same call goes on to the hold, whose 20 ms therefore end at
  // 60 and not at 555.
  EXPECT_FALSE(runner.run(40 * kMs));
  EXPECT_EQ(runner.next_deadline_ns(), 60 * kMs);
}

TEST(ScriptRunner, UntilTextEndsTheRunPastItsLimit) {
  struct Case {
    const char* script;
    int64_t text_appears_ms;  // -1: never
    int status;
    int64_t ends_at_ms;
  };
  const Case cases[] = {
      {"until-text \"Fine\" 200", 150, 0, 150},  // found, then the script is exhausted
      {"until-text \"Fine\" 200", 200, 0, 200},  // found at the limit itself
      {"until-text \"Fine\" 200", -1, 3, 200},    {"until-text \"Fine\" 200", 201, 3, 200},
      {"until-text \"Fine\"", 59'999, 0, 59'999},  // default limit of one minute
      {"until-text \"Fine\"", -1, 3, 60'000},
  };
  for (const Case& c : cases) {
    FakeHost host;
    ScriptRunner runner(parse_script(c.script), host);
    std::optional<ScriptEnd> end;
    for (; !end; host.now += kMs) {
      // The text is put on the screen before run() sees the same millisecond. So a text appearing
      // at 200 is still found at a limit of 200, while one appearing at 201 comes after the run
      // has ended with status 3.
      if (c.text_appears_ms >= 0 && host.now >= c.text_appears_ms * kMs) host.screen_text = "Fine";
      end = runner.run(host.now);
      if (end) break;
    }
    EXPECT_EQ(end->status, c.status) << c.script << " " << c.text_appears_ms;
    EXPECT_EQ(host.now, c.ends_at_ms * kMs) << c.script << " " << c.text_appears_ms;
    if (c.status == 3) { EXPECT_NE(end->message.find("\"Fine\""), std::string::npos) << end->message; }
  }
}

TEST(ScriptRunner, QuitEndsAtOnceAndUnwritableFilesEndWithStatusTwo) {
  FakeHost host;
  ScriptRunner quitting(parse_script("key \"a\"\nquit\nkey \"b\""), host);
  auto end = quitting.run(0);
  ASSERT_TRUE(end);
  EXPECT_EQ(end->status, 0);
  // The key after quit is not typed, although the whole script ran in a single call.
  EXPECT_EQ(host.events, std::vector<std::string>{"0:type a"});

  host.files_fail = true;
  ScriptRunner writing(parse_script("wait 5\nshot missing/dir/s.png"), host);
  end = run_until(writing, host, 100);
  ASSERT_TRUE(end);
  EXPECT_EQ(end->status, 2);
  EXPECT_NE(end->message.find("missing/dir/s.png"), std::string::npos);
  EXPECT_NE(end->message.find("line 2"), std::string::npos);
}

TEST(ScriptRunner, PositionAndSeekCarryACommandInProgress) {
  FakeHost host;
  const char* script = "key \"a\"\n# comment\nwait 100\nhold Left 300\nkey \"z\"";
  ScriptRunner first(parse_script(script), host);
  host.now = 10 * kMs;
  first.run(host.now);
  EXPECT_EQ(first.position(), (ScriptRunner::Position{3, 10 * kMs}));

  // Another program goes on with the wait that began at 10 ms.
  FakeHost next;
  ScriptRunner second(parse_script(script), next);
  second.seek({3, 10 * kMs});
  EXPECT_EQ(second.next_deadline_ns(), 110 * kMs);

  // A hold in progress goes on held from its first press.
  FakeHost third;
  third.now = 200 * kMs;
  ScriptRunner holding(parse_script(script), third);
  // seek() itself presses the key again through resume_hold, before any run(), and hands over the
  // first press at 150. The 300 ms count from there, so the hold is still on at 400 and over at
  // 450.
  holding.seek({4, 150 * kMs});
  EXPECT_EQ(third.events, std::vector<std::string>{"200:resume " + std::string("\0K", 2) + " from 150"});
  EXPECT_FALSE(holding.run(400 * kMs));
  third.now = 450 * kMs;
  EXPECT_TRUE(holding.run(third.now));
  EXPECT_EQ(third.events.back(), "450:type z");

  // Past the end: exhausted.
  FakeHost last;
  ScriptRunner done(parse_script(script), last);
  done.seek({ScriptRunner::kPastTheEnd, -1});
  EXPECT_EQ(done.position().line, ScriptRunner::kPastTheEnd);
  EXPECT_TRUE(done.run(0));
  EXPECT_TRUE(last.events.empty());
}

}  // namespace
}  // namespace vpc
