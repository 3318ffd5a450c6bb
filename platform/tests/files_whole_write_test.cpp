#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "platform/files/filesystem.h"
#include "platform/tests/temp_dir_fixture.h"

namespace vpc {
namespace {

using testing::error_of;

class WholeFileWrite : public testing::InTemporaryDirectory {
 protected:
  void TearDown() override {
    set_write_function_for_testing({});
    InTemporaryDirectory::TearDown();
  }
  static std::vector<uint8_t> bytes_of(const std::string& text) { return {text.begin(), text.end()}; }
  static const std::string& new_record() {
    static const std::string text = std::string(300, 'n') + "\r\n";
    return text;
  }
};

// A write that puts the first `limit` bytes of the file on the disk, then fails with `error`.
WriteFunction failing_after(std::size_t limit, int error) {
  auto written = std::make_shared<std::size_t>(0);
  return [=](int fd, const uint8_t* data, std::size_t size) -> std::ptrdiff_t {
    const std::size_t room = limit - *written;
    if (room == 0) {
      errno = error;
      return -1;
    }
    const std::ptrdiff_t n = ::write(fd, data, std::min(size, room));
    if (n > 0) *written += static_cast<std::size_t>(n);
    return n;
  };
}

TEST_F(WholeFileWrite, ReplacesTheFileAndLeavesNothingElse) {
  put_file("score.max", "old contents that are longer");
  write_whole_file("score.max", bytes_of("\"Mario\",\" 1250\"\r\n"));
  EXPECT_EQ(file_bytes("score.max"), "\"Mario\",\" 1250\"\r\n");
  write_whole_file("empty", {});
  EXPECT_EQ(file_bytes("empty"), "");
  EXPECT_EQ(directory_names(), (std::vector<std::string>{"empty", "score.max"}));
}

TEST_F(WholeFileWrite, FailureHalfwayKeepsTheOldFile) {
  const struct {
    int error;
    const char* message;
  } cases[] = {
      {ENOSPC, msg::kDiskFull},
      {EIO, msg::kDeviceIOError},
      {EACCES, msg::kPermissionDenied},
  };
  for (const auto& c : cases) {
    put_file("rese.tmp", "1,0\r\n");
    set_write_function_for_testing(failing_after(100, c.error));
    EXPECT_EQ(error_of([] { write_whole_file("rese.tmp", bytes_of(new_record())); }), c.message);
    EXPECT_EQ(file_bytes("rese.tmp"), "1,0\r\n");
    EXPECT_EQ(directory_names(), std::vector<std::string>{"rese.tmp"}) << "the temporary file is removed";
  }
}

TEST_F(WholeFileWrite, CrashHalfwayKeepsTheOldFile) {
  put_file("schemi.tip", "\" 3\",\" 5\",1\r\n");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The process dies in the middle of the write, as in a power cut or a kill.
    set_write_function_for_testing([](int fd, const uint8_t* data, std::size_t) -> std::ptrdiff_t {
      (void)!::write(fd, data, 100);
      ::_exit(9);
    });
    write_whole_file("schemi.tip", bytes_of(new_record()));
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 9);
  EXPECT_EQ(file_bytes("schemi.tip"), "\" 3\",\" 5\",1\r\n");
  // The killed write's temporary file is removed at the next start, and nothing else is.
  EXPECT_EQ(directory_names().size(), 2u);
  put_file(".profile", "mine");
  put_file(".schemi.tip.Ab12Cd", "not of our naming");
  std::filesystem::create_symlink("schemi.tip", ".link.vpc-tmp-Ab12Cd");
  remove_leftover_temporaries();
  EXPECT_EQ(directory_names(),
            (std::vector<std::string>{".link.vpc-tmp-Ab12Cd", ".profile", ".schemi.tip.Ab12Cd", "schemi.tip"}));
}

TEST_F(WholeFileWrite, KeepsThePermissionsOfTheReplacedFile) {
  put_file("score.max", "x");
  ::chmod("score.max", 0640);
  write_whole_file("score.max", bytes_of("y"));
  struct stat st {};
  ASSERT_EQ(::stat("score.max", &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);

  const mode_t mask = ::umask(022);
  write_whole_file("new.tip", bytes_of("z"));
  ::umask(mask);
  ASSERT_EQ(::stat("new.tip", &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
}

}  // namespace
}  // namespace vpc
