// Files replaced together: all new after the commit, all old when the group ends without one.
// (Cuts at each call of a real save, and the next start's recovery, are scripts/cut_writes.sh.)
#include <gtest/gtest.h>

#include <vector>

#include "platform/files/file_group.h"
#include "platform/files/filesystem.h"
#include "platform/tests/temp_dir_fixture.h"

namespace vpc {
namespace {

using FileGroups = testing::InTemporaryDirectory;

std::vector<uint8_t> bytes_of(const std::string& text) { return {text.begin(), text.end()}; }

TEST_F(FileGroups, TheCommitPutsEveryFileInPlaceAndNothingElseStays) {
  put_file("a.dt", "old a");
  {
    FileGroup group;
    write_whole_file("A.DT", bytes_of("new a"));  // the existing file, whatever the case of its name
    write_whole_file("b.grh", bytes_of("new b"));
    EXPECT_EQ(file_bytes("a.dt"), "old a") << "nothing changes before the commit";
    group.commit();
  }
  EXPECT_EQ(directory_names(), (std::vector<std::string>{"a.dt", "b.grh"}));
  EXPECT_EQ(file_bytes("a.dt"), "new a");
  EXPECT_EQ(file_bytes("b.grh"), "new b");
  write_whole_file("c.tip", bytes_of("c"));  // a write after the group is a plain one again
  EXPECT_EQ(file_bytes("c.tip"), "c");
}

TEST_F(FileGroups, AGroupLeftWithoutItsCommitLeavesTheOldFiles) {
  put_file("a.dt", "old a");
  put_file("b.grh", "old b");
  {
    FileGroup group;
    write_whole_file("a.dt", bytes_of("new a"));
    write_whole_file("b.grh", bytes_of("new b"));
  }
  finish_interrupted_commit();
  EXPECT_EQ(directory_names(), (std::vector<std::string>{"a.dt", "b.grh"}));
  EXPECT_EQ(file_bytes("a.dt"), "old a");
  EXPECT_EQ(file_bytes("b.grh"), "old b");
}

}  // namespace
}  // namespace vpc
