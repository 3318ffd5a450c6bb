// The high-score table and the play-again prompt on a headless machine fed by a script.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "bruvio35/procedures.h"
#include "platform/machine/error.h"
#include "platform/machine/machine.h"
#include "platform/pc.h"
#include "platform/tests/temp_dir_fixture.h"

namespace bruvio35 {
namespace {

namespace fs = std::filesystem;

// Runs each test inside its own temporary copy of the two files SELEZ reads, as the procedures
// open files by bare name. M is global, so it is reset both before and after a test.
class EndOfGame : public ::testing::Test {
 protected:
  void SetUp() override {
    directory_ = vpc::testing::make_temporary_directory("bruvio35_end");
    previous_ = fs::current_path();
    for (const char* name : {"brpres.grf", "score.max"})
      fs::copy_file(fs::path(BRUVIO35_GAME_DIR) / name, directory_ / name);
    fs::current_path(directory_);
    M = Module35{};
  }
  void TearDown() override {
    machine_.reset();
    fs::current_path(previous_);
    fs::remove_all(directory_);
    M = Module35{};
  }
  void start(const std::string& script) {
    // The old machine goes first: make_unique alone would build the new one while the old still
    // existed.
    machine_.reset();
    std::ofstream("end.script") << script;
    vpc::Settings settings;
    settings.headless = true;
    settings.clock_start = "2024-03-10 12:00:00";
    settings.script_path = "end.script";
    settings.audio = "none";
    machine_ = std::make_unique<vpc::Machine>(settings);
  }
  // The module state these procedures read and write besides their arguments.
  static void fast_machine() { M.BEP2_i = 1; }
  static int16_t replay_flag() { return M.RESE_i; }
  static std::string bytes_of(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  fs::path directory_, previous_;
  std::unique_ptr<vpc::Machine> machine_;
};

TEST_F(EndOfGame, TableTakesOnlyANameThenSAndWritesTheReplayRecord) {
  // Esc and a lone character with Enter do nothing; "x" at the question is ignored.
  start("key Esc \"a\" Enter \"b\" Enter \"x\" \"s\"\nwait 60000\n");
  // Gives the second field of the replay record its 1; the other test leaves it at 0.
  fast_machine();
  int16_t PUNTI = 1400;  // ties the fourth place: below it
  ScoreColumn NOME{}, SCORE{};
  int16_t SOU = 0, SBL = 0;
  SELEZ(PUNTI, NOME, SCORE, SOU, SBL);
  EXPECT_EQ(replay_flag(), 1);
  EXPECT_EQ(bytes_of("rese.tmp"), "\" 1\",\" 1\"\r\n");
  // Nine entries are sorted but eight written, so the lowest drops out. "ab" stands behind Lucia's
  // equal 1400: a tie must not lift the newcomer. The name is "ab" because Enter after the lone
  // "a" was refused and the "a" kept.
  EXPECT_EQ(bytes_of("score.max"),
            "\"Bruvio\",\" 2400\"\r\n\"Nonno\",\" 2000\"\r\n\"Mostro\",\" 1700\"\r\n"
            "\"Lucia\",\" 1400\"\r\n\"ab\",\" 1400\"\r\n\"Pippo\",\" 1100\"\r\n"
            "\"Anna\",\" 800\"\r\n\"Gigi\",\" 500\"\r\n");
}

TEST_F(EndOfGame, PlayAgainAnswers) {
  struct Case {
    const char* keys;
    // False means that the program ends from inside the question.
    bool returns;
  };
  const Case cases[] = {{"\"x\" Enter \"S\"", true}, {"\"s\"", true}, {"\"q\" \"n\"", false}, {"\"N\"", false}};
  for (const Case& c : cases) {
    start(std::string("key ") + c.keys + "\nwait 2000\n");
    // RESE_i is still 1 after an earlier "S"; without the reset the flag check below could pass on
    // that leftover.
    M = Module35{};
    vpc::screen(vpc::Mode::Ega640);
    bool returned = false;
    // The end of the program arrives as an exception, which skips the assignment and leaves
    // returned false.
    try {
      int16_t SOU = 0, SBL = 0;
      std::string GI;
      RIGIOCA(SOU, GI, SBL);
      returned = true;
    } catch (const vpc::ProgramEnd&) {}
    EXPECT_EQ(returned, c.returns) << c.keys;
    if (c.returns) {
      EXPECT_EQ(replay_flag(), 1);
      EXPECT_EQ(bytes_of("rese.tmp"), "\" 1\",\" 0\"\r\n");
    }
    // Removed so that the next case cannot pass on this one's record.
    fs::remove("rese.tmp");
  }
}

}  // namespace
}  // namespace bruvio35
