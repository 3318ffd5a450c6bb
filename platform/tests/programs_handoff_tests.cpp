/*
 * Checks that the state handed from one program to another survives the trip: pending keys as
 * text, a HandOff through environment variables, a HandBack through a file. Values are written,
 * read back and compared whole, and malformed or absent input must yield an empty result.
 */
#include <gtest/gtest.h>

#include <map>

#include "machine_test_support.h"
#include "platform/machine/handoff.h"

namespace vpc {
namespace {

// Each byte becomes two hex digits and a dot separates keys. A key has one or two bytes, so
// "616263" is refused.
TEST(HandOffKeys, EncodeAndDecode) {
  struct Case {
    std::vector<std::string> keys;
    const char* text;
  };
  const Case cases[] = {
      {{}, ""},
      {{"a"}, "61"},
      {{"\r", std::string("\0H", 2), "\x9F"}, "0d.0048.9f"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(encode_keys(c.keys), c.text);
    EXPECT_EQ(decode_keys(c.text), c.keys) << c.text;
  }
  for (const char* bad : {"6", "61.", ".61", "6g", "616263", "61..62"}) EXPECT_FALSE(decode_keys(bad)) << bad;
}

// 2024-03-01 12:00:00 on the machine's clock.
constexpr int64_t kMarch2024 = 1'709'294'400'000'000'000;

TEST(HandOff, TheEnvironmentCarriesEveryField) {
  const HandOff sent{kMarch2024 + 1'234'567'890'123, kMarch2024 + 1'000, 17, kMarch2024 + 42,
                     {"x", std::string("\0P", 2)},   "/tmp/back"};
  // A map takes the place of the process environment, which stays untouched; a name not in it
  // reads as nullptr, like an unset variable.
  std::map<std::string, std::string> environment;
  for (const auto& [name, value] : hand_off_environment(sent)) environment[name] = value;
  const auto received = hand_off_from([&](const char* name) -> const char* {
    auto it = environment.find(name);
    return it == environment.end() ? nullptr : it->second.c_str();
  });
  ASSERT_TRUE(received);
  EXPECT_EQ(*received, sent);
  EXPECT_FALSE(hand_off_from([](const char*) -> const char* { return nullptr; }));
}

TEST(HandBack, WrittenAndReadBack) {
  testing::ScratchDirectory dir;
  const HandBack sent{kMarch2024 + 99'000'000'000, 2147483647, -1, {"q"}, true, 3};
  write_hand_back("back", sent);
  EXPECT_EQ(read_hand_back("back"), sent);
  EXPECT_FALSE(read_hand_back("missing"));
  testing::write_file("empty", "");
  EXPECT_FALSE(read_hand_back("empty"));  // a child that died before its end
}

// The temporary file of a hand-back is made anew: a link put in its place is not written through.
TEST(HandBack, NeverWrittenThroughALink) {
  testing::ScratchDirectory dir;
  // The link points at nothing, so writing through it would create "elsewhere".
  std::filesystem::create_symlink("elsewhere", "back.tmp");
  write_hand_back("back", HandBack{kMarch2024, 1, -1, {}, false, 0});
  EXPECT_FALSE(std::filesystem::exists("elsewhere"));
  // The refused write leaves no hand-back at all.
  EXPECT_FALSE(read_hand_back("back"));
}

}  // namespace
}  // namespace vpc
