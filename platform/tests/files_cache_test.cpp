// What the machine keeps in memory of the files (the start of files read whole, the names of
// the directory) never hides a change: made by another program, or by the machine itself.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/files/file_group.h"
#include "platform/files/filesystem.h"
#include "platform/pc.h"
#include "platform/tests/temp_dir_fixture.h"

namespace vpc {
namespace {

namespace fs = std::filesystem;
using FilesCache = testing::InTemporaryDirectory;

std::string start_of(std::string_view name) {
  const std::vector<uint8_t> bytes = read_file_start(name, 100);
  return {bytes.begin(), bytes.end()};
}

// Written an hour ago, as the files that come with the programs: the ones kept in memory.
void make_old(const fs::path& path) {
  fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
}

TEST_F(FilesCache, AFileRewrittenInPlaceByAnotherProgramIsReadAgain) {
  put_file("walk.grh", "first");
  make_old("walk.grh");
  EXPECT_EQ(start_of("WALK.GRH"), "first");
  EXPECT_EQ(start_of("walk.grh"), "first");
  put_file("walk.grh", "other");  // the same size, the same file
  EXPECT_EQ(start_of("walk.grh"), "other");
  // A longer start asked for than was kept: the whole file, as it is.
  put_file("walk.grh", std::string(150, 'x'));
  make_old("walk.grh");
  EXPECT_EQ(start_of("walk.grh"), std::string(100, 'x'));
  EXPECT_EQ(read_file_start("walk.grh", 200).size(), 150u);
}

TEST_F(FilesCache, TheMachinesOwnWritesAndGroupsShowAtOnce) {
  put_file("score.max", "old");
  make_old("score.max");
  EXPECT_EQ(start_of("score.max"), "old");
  write_whole_file("SCORE.MAX", {'n', 'e', 'w'});
  EXPECT_EQ(start_of("score.max"), "new");
  make_old("score.max");
  EXPECT_EQ(start_of("score.max"), "new");
  {
    FileGroup group;
    write_whole_file("score.max", {'a', 'l', 'l'});
    EXPECT_EQ(start_of("score.max"), "new");  // staged: not yet in place
    group.commit();
  }
  EXPECT_EQ(start_of("score.max"), "all");
}

TEST_F(FilesCache, NamesFollowTheDirectoryAsOthersChangeIt) {
  put_file("Mixed.Txt", "m");
  make_old(".");
  EXPECT_EQ(find_file("MIXED.TXT"), fs::path("Mixed.Txt"));
  EXPECT_FALSE(find_file("OTHER.TXT"));
  fs::rename("Mixed.Txt", "Other.Txt");  // another program
  EXPECT_FALSE(find_file("MIXED.TXT"));
  EXPECT_EQ(find_file("other.txt"), fs::path("Other.Txt"));
  put_file("Added.Txt", "a");
  make_old(".");
  EXPECT_EQ(find_file("ADDED.TXT"), fs::path("Added.Txt"));
  // A directory changed just now, and again within the same tick of its clock.
  put_file("Fresh.Txt", "f");
  EXPECT_EQ(find_file("FRESH.TXT"), fs::path("Fresh.Txt"));
  fs::rename("Fresh.Txt", "Newer.Txt");
  EXPECT_FALSE(find_file("FRESH.TXT"));
  EXPECT_EQ(find_file("NEWER.TXT"), fs::path("Newer.Txt"));
}

}  // namespace
}  // namespace vpc
