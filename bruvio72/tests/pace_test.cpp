// The pace of edition 7.2's key legend, as a player sees it run by the program on each machine.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bruvio72/tests/program_run.h"
#include "platform/tests/temp_dir_fixture.h"

namespace bruvio72 {
namespace {

// The program as a player runs it, from the title into board 1 with the stored processor choice:
// on the slow machine the legend and "Attendere prego..." still stand 1.5 s after they appear and
// the play screen follows within 3 s; on the fast one the start prompt joins the legend within
// a second, without "Attendere prego...".
TEST(PaceOfTheLegend, AsAPlayerSeesItOnEachMachine) {
  namespace fs = std::filesystem;
  if (!fs::exists(fs::path(BRUVIO72_GAME_DIR) / "schemac.grh")) GTEST_SKIP() << "the game directory is not built";
  const std::string to_the_legend =
      "until-text \"Premi un tasto...\"\nkey Space\nuntil-text \"Schema:\"\nwait 3000\nkey Enter\n";
  struct Case {
    const char* choice;
    std::string script;
  };
  const Case cases[] = {
      {"0", to_the_legend + "until-text \"Attendere prego...\"\nwait 1500\ntext late.txt\nshot late.png\n"
                            "wait 1500\ntext after.txt\n"},
      {"1", to_the_legend + "until-text \"=Movimento Bruvio\"\nuntil-text \"Premi un tasto per iniziare:\" 1000\n"
                            "text late.txt\nshot late.png\nkey Space\nuntil-text \"Energia:\" 3000\ntext after.txt\n"},
  };
  for (const Case& c : cases) {
    const fs::path dir = vpc::testing::make_temporary_directory("pace_legend");
    ASSERT_TRUE(testing::make_player_copy(dir));
    std::ofstream(dir / "proce.tip", std::ios::binary) << c.choice << "\r\n";
    std::ofstream(dir / "run.script") << c.script;
    const testing::RunResult run = testing::run_headless(BRUVIO72_PROGRAM, dir, "run.script");
    EXPECT_EQ(run.status, 0) << "choice " << c.choice << ": " << run.error_output;
    const std::string late = testing::file_bytes(dir / "late.txt"), after = testing::file_bytes(dir / "after.txt");
    EXPECT_NE(late.find("=Movimento Bruvio"), std::string::npos) << "choice " << c.choice << "\n" << late;
    EXPECT_EQ(late.find(c.choice[0] == '0' ? "Premi un tasto" : "Attendere prego..."), std::string::npos) << late;
    EXPECT_NE(after.find("Energia:"), std::string::npos) << "choice " << c.choice << "\n" << after;
    EXPECT_EQ(after.find("=Movimento Bruvio"), std::string::npos) << "choice " << c.choice << "\n" << after;
    fs::remove_all(dir);
  }
}

}  // namespace
}  // namespace bruvio72
