/*
 * Checks RecordFile with records of 41 bytes: access by number, padding, and refusal to write
 * where it may not. Files are prepared through the fixture, read or changed through get and put,
 * and the bytes on disk are then compared. Where a test checks the disk after the RecordFile's
 * scope ends, the file has been closed first.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/pc.h"
#include "platform/tests/temp_dir_fixture.h"

namespace vpc {
namespace {

using testing::error_of;
using RecordFiles = testing::InTemporaryDirectory;

const std::string kZeros(41, '\0');

// Forty characters and a carriage return make exactly one 41-byte record.
std::string picture_row(char colour) { return std::string(40, colour) + "\r"; }

TEST_F(RecordFiles, MissingFileIsCreatedEmptyAndReadsZeros) {
  {
    RecordFile file("topo.mtx", 41);
    EXPECT_EQ(directory_names(), std::vector<std::string>{"topo.mtx"});
    EXPECT_EQ(file_bytes("topo.mtx"), "");
    for (long n : {1L, 3L, 16L}) EXPECT_EQ(file.get(n), kZeros) << n;
  }
  EXPECT_EQ(file_bytes("topo.mtx"), "") << "reading adds nothing";
}

TEST_F(RecordFiles, RecordsByNumberAndZerosPastTheEnd) {
  // Three full records take 123 bytes, so record 4 starts at offset 123 and finds 10 bytes; the
  // other 31 read as zeros.
  put_file("DTO2.MTX", picture_row('1') + picture_row('e') + picture_row('9') + "0123456789");
  RecordFile file("dto2.mtx", 41);
  EXPECT_EQ(file.get(1), picture_row('1'));
  EXPECT_EQ(file.get(3), picture_row('9'));
  // Going back from record 3 to 2 shows that position follows the number, not the order of the
  // calls.
  EXPECT_EQ(file.get(2), picture_row('e'));
  EXPECT_EQ(file.get(4), "0123456789" + std::string(31, '\0')) << "a short last record";
  EXPECT_EQ(file.get(5), kZeros);
  // The offset is 2147483646 * 41 = 88046829486, which does not fit in 32 bits.
  EXPECT_EQ(file.get(2147483647L), kZeros);
}

TEST_F(RecordFiles, PutPadsWithBlanksInPlace) {
  {
    RecordFile file("b2.mtx", 41);
    // Record 2 is written while the file is still empty; record 1 then fills the gap before it.
    file.put(2, "abc");
    // Cut to 41 characters. The 9 left over would otherwise run into the start of record 2.
    file.put(1, std::string(50, 'x'));
    EXPECT_EQ(file.get(2), "abc" + std::string(38, ' '));
  }
  EXPECT_EQ(file_bytes("b2.mtx"), std::string(41, 'x') + "abc" + std::string(38, ' '));
}

TEST_F(RecordFiles, RecordNumbersStartAtOne) {
  RecordFile file("bbo2.mtx", 41);
  // Record n starts at (n - 1) * 41, so 0 and -1 would give offsets before the file.
  for (long n : {0L, -1L}) {
    EXPECT_EQ(error_of([&] { file.get(n); }), msg::kBadRecordNumber) << n;
    EXPECT_EQ(error_of([&] { file.put(n, "x"); }), msg::kBadRecordNumber) << n;
  }
}

TEST_F(RecordFiles, ReadOnlyFileOpensForReading) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser may write any file";
  put_file("topo.mtx", picture_row('3'));
  ::chmod("topo.mtx", 0444);
  RecordFile file("topo.mtx", 41);
  EXPECT_EQ(file.get(1), picture_row('3'));
  // Opening succeeds without write permission; the error comes at the first put.
  EXPECT_EQ(error_of([&] { file.put(1, "x"); }), msg::kPermissionDenied);
  EXPECT_EQ(file_bytes("topo.mtx"), picture_row('3'));
}

// Nothing is created or written through a symbolic link: a link that leads nowhere stays so,
// and a file reached through a link is read but never changed.
TEST_F(RecordFiles, SymbolicLinksAreNeverWrittenThrough) {
  std::filesystem::create_directory("outside");
  std::filesystem::create_symlink("outside/topo.mtx", "topo.mtx");
  // A missing file is normally created on opening, which here would create the link's target.
  EXPECT_EQ(error_of([] { RecordFile file("topo.mtx", 41); }), msg::kPermissionDenied);
  EXPECT_FALSE(std::filesystem::exists("outside/topo.mtx"));

  put_file("outside/b2.mtx", picture_row('5'));
  std::filesystem::create_symlink("outside/b2.mtx", "b2.mtx");
  RecordFile file("b2.mtx", 41);
  EXPECT_EQ(file.get(1), picture_row('5'));
  EXPECT_EQ(error_of([&] { file.put(1, "x"); }), msg::kPermissionDenied);
  EXPECT_EQ(file_bytes("outside/b2.mtx"), picture_row('5'));
}

}  // namespace
}  // namespace vpc
