/*
 * Checks how names given in code page 437 are matched to UTF-8 names on disk, and which names are
 * refused. Each test works in a temporary current directory, which it fills through the fixture
 * and then queries with find_file, file_exists or the reading and writing calls. The expected
 * result is the name as stored on disk, not as asked for.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files/filesystem.h"
#include "platform/pc.h"
#include "platform/tests/temp_dir_fixture.h"

namespace vpc {
namespace {

using testing::error_of;
using FileNames = testing::InTemporaryDirectory;

TEST_F(FileNames, FoundIgnoringCaseAndInCodePage437) {
  put_file("Score.MAX", "s");
  put_file("bruxƒ", "b");       // 0x9F on disk as UTF-8
  // Folding ASCII letters alone would miss this pair, so case has to be folded for accented
  // letters too.
  put_file("PERCHÉ.TXT", "p");  // É 0x90 is the capital of é 0x82
  const struct {
    std::string asked;  // CP437
    const char* on_disk;
  } cases[] = {
      {"score.max", "Score.MAX"}, {"SCORE.MAX", "Score.MAX"},      {"brux\x9F", "bruxƒ"},
      {"BRUX\x9F", "bruxƒ"},      {"perché.txt"_cp, "PERCHÉ.TXT"},
  };
  for (const auto& c : cases) {
    const auto found = find_file(c.asked);
    ASSERT_TRUE(found.has_value()) << c.on_disk;
    EXPECT_EQ(found->string(), c.on_disk);
    EXPECT_TRUE(file_exists(c.asked));
  }
  EXPECT_EQ(read_file_start("BRUX\x9F", 100), std::vector<uint8_t>{'b'});
  // A name that is merely the beginning of an existing one does not match.
  EXPECT_FALSE(file_exists("score.ma"));
  EXPECT_FALSE(file_exists("brux"));
}

TEST_F(FileNames, NewNameIsStoredAsUtf8AndAnExistingOneKeepsItsCase) {
  write_whole_file("brux\x9F", {'1'});
  EXPECT_EQ(file_bytes("bruxƒ"), "1");
  put_file("Rese.TMP", "old");
  write_whole_file("rese.tmp", {'n', 'e', 'w'});
  EXPECT_EQ(file_bytes("Rese.TMP"), "new");
  // The second write went into the existing file, so no "rese.tmp" appears beside it. Upper-case R
  // sorts before b in byte order.
  EXPECT_EQ(directory_names(), (std::vector<std::string>{"Rese.TMP", "bruxƒ"}));
}

TEST_F(FileNames, AmongNamesDifferingInCaseTheExactOneComesFirst) {
  put_file("PROCE.TIP", "upper");
  put_file("Proce.tip", "mixed");
  EXPECT_EQ(find_file("Proce.tip")->string(), "Proce.tip");
  // No exact match exists here, and 'R' (0x52) comes before 'r' (0x72) in the second place.
  EXPECT_EQ(find_file("proce.tip")->string(), "PROCE.TIP");  // else the first in byte order
}

TEST_F(FileNames, NameThatCodePage437CannotSpellIsNeverMatched) {
  put_file("日本", "x");
  // Two question marks would match if the two characters were converted with '?' as a substitute.
  EXPECT_FALSE(find_file("??").has_value());
}

TEST_F(FileNames, DirectoriesAreNotFiles) {
  std::filesystem::create_directory("score.max");
  EXPECT_FALSE(file_exists("score.max"));
  EXPECT_EQ(error_of([] { read_file_start("score.max", 100); }), msg::kFileNotFound);
}

TEST_F(FileNames, NamesOutsideTheCurrentDirectoryAreRefused) {
  std::filesystem::create_directory("sub");
  put_file("sub/inner", "x");
  // Beside this test's directory, under a name of its own: other test runs share the parent.
  const std::string outside = "../" + directory_.filename().string() + "_outside";
  put_file(outside, "x");
  // The explicit length 3 keeps the zero byte inside the name; without it the string would end
  // after "a".
  for (const std::string& name : std::vector<std::string>{outside, "sub/inner", "sub\\inner", "..", ".", "",
                                                          "/etc/passwd", std::string("a\0b", 3)}) {
    EXPECT_FALSE(find_file(name).has_value()) << name;
    // The same name gives different errors: reading reports a file not found, while opening for
    // output or records reports a bad name.
    EXPECT_EQ(error_of([&] { read_file_start(name, 100); }), msg::kFileNotFound) << name;
    EXPECT_EQ(error_of([&] { write_whole_file(name, {'x'}); }), msg::kBadFileName) << name;
    EXPECT_EQ(error_of([&] { TextOutput out(name); }), msg::kBadFileName) << name;
    EXPECT_EQ(error_of([&] { RecordFile file(name, 41); }), msg::kBadFileName) << name;
  }
  // The refused writes must have left the outside file as it was.
  EXPECT_EQ(file_bytes(outside), "x");
  std::filesystem::remove(outside);
}

TEST_F(FileNames, MissingFileIsNotFound) {
  EXPECT_EQ(error_of([] { read_file_start("proce.tip", 100); }), msg::kFileNotFound);
  EXPECT_EQ(error_of([] { TextInput in("proce.tip"); }), msg::kFileNotFound);
}

}  // namespace
}  // namespace vpc
