// The program itself, headless and scripted, in a copy of its built game directory: the
// processor menu's keys and files, and a run from the menu through the credits and the title
// into a game and back to the title.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/tests/headless_run.h"
#include "platform/tests/temp_dir_fixture.h"

namespace {

namespace fs = std::filesystem;

class ProgramRun : public ::testing::Test {
 protected:
  void SetUp() override {
    directory_ = vpc::testing::make_temporary_directory("bruvio35_run");
    for (const auto& entry : fs::directory_iterator(BRUVIO35_GAME_DIR))
      fs::copy_file(entry.path(), directory_ / entry.path().filename());
  }
  void TearDown() override { fs::remove_all(directory_); }

  // Runs the program with the script's text; its exit status.
  int run(const std::string& script) {
    put("run.script", script);
    return vpc::testing::run_headless(BRUVIO35_PROGRAM, directory_,
                                      {.script = "run.script", .clock = "2024-03-10 12:00:00", .error_file = {}});
  }
  void put(const std::string& name, const std::string& bytes) {
    std::ofstream(directory_ / name, std::ios::binary) << bytes;
  }
  std::optional<std::string> bytes_of(const std::string& name) {
    std::ifstream in(directory_ / name, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  fs::path directory_;
};

TEST_F(ProgramRun, ProcessorMenuKeysAndFiles) {
  struct Case {
    const char* what;
    std::optional<std::string> stored;  // "proce.tip" before the run
    const char* keys;
    std::optional<std::string> proce;  // after it
    std::optional<std::string> rese;
  };
  const Case cases[] = {
      {"Enter keeps the slow machine", std::nullopt, "Enter", "\" 0\"\r\n", std::nullopt},
      {"down chooses the fast machine", std::nullopt, "Down Enter", "\" 1\"\r\n", std::nullopt},
      {"down stops at the last line", std::nullopt, "Down Down Enter", "\" 1\"\r\n", std::nullopt},
      {"up comes back", std::nullopt, "Down Up Up Enter", "\" 0\"\r\n", std::nullopt},
      {"capital P and H act as arrows", std::nullopt, "\"P\" \"H\" \"P\" Enter", "\" 1\"\r\n", std::nullopt},
      {"other keys are ignored", std::nullopt, "\"x\" Space Enter", "\" 0\"\r\n", std::nullopt},
      {"the setup's bare 1 preselects the fast machine", "1\r\n", "Enter", "\" 1\"\r\n", std::nullopt},
      {"this menu's quoted 1 preselects it too", "\" 1\"\r\n", "Enter", "\" 1\"\r\n", std::nullopt},
      // The keys move the number read, one at a time within 0 and 1 (the highlight stands on
      // the nearer line).
      {"stored 0, up", "0\r\n", "Up Enter", "\" 0\"\r\n", std::nullopt},
      {"stored 0, down", "0\r\n", "Down Enter", "\" 1\"\r\n", std::nullopt},
      {"stored 0, Enter", "0\r\n", "Enter", "\" 0\"\r\n", std::nullopt},
      {"stored 1, up", "1\r\n", "Up Enter", "\" 0\"\r\n", std::nullopt},
      {"stored 1, down", "1\r\n", "Down Enter", "\" 1\"\r\n", std::nullopt},
      {"stored 1, Enter", "1\r\n", "Enter", "\" 1\"\r\n", std::nullopt},
      {"stored 2, up", "2\r\n", "Up Enter", "\" 1\"\r\n", std::nullopt},
      {"stored 2, down", "2\r\n", "Down Enter", "\" 1\"\r\n", std::nullopt},
      {"stored 2, Enter keeps it as it was read", "2\r\n", "Enter", "\" 2\"\r\n", std::nullopt},
      {"stored 5, up", "5\r\n", "Up Enter", "\" 4\"\r\n", std::nullopt},
      {"stored 5, down", "5\r\n", "Down Enter", "\" 1\"\r\n", std::nullopt},
      {"stored 5, Enter", "5\r\n", "Enter", "\" 5\"\r\n", std::nullopt},
      {"stored 5, up twice", "5\r\n", "Up Up Enter", "\" 3\"\r\n", std::nullopt},
      {"Esc resets the replay file and leaves the choice", "1\r\n", "Esc", "1\r\n", "\"0\",\"0\"\r\n"},
  };
  for (const Case& c : cases) {
    fs::remove(directory_ / "proce.tip");
    fs::remove(directory_ / "rese.tmp");
    if (c.stored) put("proce.tip", *c.stored);
    const int status = run(std::string("until-text \"conferma\" 5000\nkey ") + c.keys + "\nwait 1500\nquit\n");
    EXPECT_EQ(status, 0) << c.what;
    EXPECT_EQ(bytes_of("proce.tip"), c.proce) << c.what;
    EXPECT_EQ(bytes_of("rese.tmp"), c.rese) << c.what;
  }
}

TEST_F(ProgramRun, FromTheMenuThroughCreditsAndTitleIntoAGameAndBack) {
  const int status = run(R"(until-text "conferma" 5000
key Enter
until-text "Premi un tasto..." 10000
shot credits.png
key Space
until-text "sperto" 10000
wait 6000
shot title.png
key "P" "E" "p"
until-text "iniziare:" 10000
text legend.txt
key Space
until-text "Schema globale" 15000
wait 2000
shot game.png
key "r"
until-text "sperto" 15000
text title_again.txt
key Esc
wait 3000
)");
  EXPECT_EQ(status, 0);
  for (const char* shot : {"credits.png", "title.png", "game.png"}) EXPECT_TRUE(fs::exists(directory_ / shot)) << shot;
  EXPECT_NE(bytes_of("legend.txt")->find("Tasti da utilizzare:"), std::string::npos);
  // The reset key leads back to the title without the credits page (a credits page would wait
  // for its key and the script would time out); Esc there ends the program after the replay
  // file's reset.
  EXPECT_NE(bytes_of("title_again.txt")->find("rincipiante"), std::string::npos);
  EXPECT_EQ(bytes_of("rese.tmp"), "\"0\",\"0\"\r\n");
  EXPECT_EQ(bytes_of("proce.tip"), "\" 0\"\r\n");
}

}  // namespace
