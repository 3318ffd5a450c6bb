#include <gtest/gtest.h>

#include "platform/keyboard/keyboard.h"

namespace vpc {
namespace {

constexpr int64_t kMs = 1'000'000;

struct KeyboardAtTime {
  int64_t now = 0;
  Keyboard keyboard{[this] { return now; }};

  // Lets `ms` pass in 1 ms steps, reading every key as it comes; returns how many came.
  int read_for(int64_t ms) {
    int keys = 0;
    for (int64_t i = 0; i < ms; ++i) {
      now += kMs;
      while (!keyboard.read().empty()) ++keys;
    }
    return keys;
  }
};

TEST(KeyBuffer, HoldsFifteenKeysAndDropsTheRest) {
  KeyboardAtTime k;
  for (char c = 'a'; c < 'a' + 20; ++c) EXPECT_EQ(k.keyboard.type(std::string(1, c)), c < 'a' + 15);
  EXPECT_EQ(k.keyboard.read(), "a");
  EXPECT_TRUE(k.keyboard.type("z"));  // one place free again
  std::string rest;
  for (std::string key; !(key = k.keyboard.read()).empty();) rest += key;
  EXPECT_EQ(rest, "bcdefghijklmnoz");
  EXPECT_EQ(k.keyboard.read(), "");
}

TEST(KeyBuffer, ExtendedKeysAreOneKeyEach) {
  KeyboardAtTime k;
  k.keyboard.type(std::string("\0H", 2));
  k.keyboard.type("\r");
  EXPECT_EQ(k.keyboard.read(), std::string("\0H", 2));
  EXPECT_EQ(k.keyboard.read(), "\r");
}

TEST(KeyRepeat, HeldKeyRepeatsAfterHalfASecondThirtyTimesASecond) {
  struct Case {
    int64_t held_ms;
    int keys;  // the press and its repeats
  };
  const Case cases[] = {
      {1, 1}, {499, 1}, {500, 2}, {533, 2}, {534, 3}, {1000, 17}, {1500, 32}, {2500, 62},
  };
  for (const Case& c : cases) {
    KeyboardAtTime k;
    k.keyboard.key_down("x", 7);
    const int keys = k.read_for(c.held_ms);
    k.keyboard.key_up(7);
    EXPECT_EQ(keys + k.read_for(1000), c.keys) << c.held_ms << " ms";
  }
}

TEST(KeyRepeat, OnlyTheLastPressedKeyRepeats) {
  KeyboardAtTime k;
  k.keyboard.key_down("a", 1);
  k.now += 100 * kMs;
  k.keyboard.key_down("b", 2);
  k.now += 600 * kMs;
  k.keyboard.key_up(1);  // releasing the other key changes nothing
  k.now += 100 * kMs;
  std::string keys;
  for (std::string key; !(key = k.keyboard.read()).empty();) keys += key;
  EXPECT_EQ(keys, "ab" + std::string(7, 'b'));  // repeats at 500, 533, ... 700 ms of b's hold
  k.keyboard.key_up(2);
  EXPECT_EQ(k.read_for(1000), 0);
}

TEST(KeyRepeat, AFullBufferDropsRepeatsUntilItIsRead) {
  KeyboardAtTime k;
  k.keyboard.key_down("x", 1);
  k.now += 3000 * kMs;
  EXPECT_TRUE(k.keyboard.has_key());
  EXPECT_EQ(k.keyboard.pending().size(), Keyboard::kCapacity);
  EXPECT_EQ(k.read_for(100), 15 + 3);  // the full buffer, then the repeats of the next 100 ms
}

TEST(KeyRepeat, AResumedHoldGivesOnlyTheRepeatsStillToCome) {
  KeyboardAtTime k;
  k.now = 1000 * kMs;
  k.keyboard.resume_hold("x", 1, 0);  // pressed at 0: the repeats up to 1000 ms are past
  EXPECT_FALSE(k.keyboard.has_key());
  EXPECT_EQ(k.keyboard.next_repeat_ns(), 1'033'333'333);
  EXPECT_EQ(k.read_for(100), 3);
}

}  // namespace
}  // namespace vpc
