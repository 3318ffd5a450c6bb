// Two scripted headless runs in one copy of the game directory: the first plays board 1, saves
// the game and quits; the second resumes it from the saved-games menu and plays on. Done twice,
// it gives the same screenshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "bruvio72/tests/program_run.h"

namespace {

namespace fs = std::filesystem;

using vpc::testing::read_file;

int run_headless(const fs::path& directory, const char* script, const char* clock) {
  return vpc::testing::run_headless(BRUVIO72_PROGRAM, directory, {.script = script, .clock = clock, .error_file = {}});
}

constexpr const char* kSaveAndQuit =
    "until-text \"Premi un tasto...\"\n"
    "key Space\n"
    "until-text \"Schema:\"\n"
    "wait 3000\n"
    "key Enter\n"
    "until-text \"Energia:\" 120000\n"
    "wait 2000\n"
    "hold Right 1500\n"
    "wait 1000\n"
    "key \"s\"\n"
    "until-text \"Partita salvata!!\"\n"
    "shot saved.png\n"
    "text saved.txt\n"
    "wait 500\n"
    "key Esc\n"
    "until-text \"Sicuro di voler uscire? (S/N):\"\n"
    "shot question.png\n"
    "key \"s\"\n"
    "until-text \"Bruvio !!!.......\"\n"
    "shot farewell.png\n"
    "text farewell.txt\n";

constexpr const char* kResumeAndPlayOn =
    "until-text \"Premi un tasto...\"\n"
    "key Space\n"
    "until-text \"Schema:\"\n"
    "wait 3000\n"
    "key \"P\"\n"
    "wait 3000\n"
    "shot menu.png\n"
    "key Enter\n"
    "until-text \"Energia:\" 120000\n"
    "wait 2000\n"
    "shot resumed.png\n"
    "text resumed.txt\n"
    "hold Down 1500\n"
    "hold Right 3000\n"
    "wait 1000\n"
    "shot played_on.png\n"
    "text played_on.txt\n"
    "quit\n";

fs::path prepared_game(const char* name) {
  const fs::path directory = bruvio72::testing::fresh_game_copy(BRUVIO72_GAME_DIR, name);
  for (const auto& entry : fs::directory_iterator(directory)) {
    const std::string file = entry.path().filename().string();
    if (file == "rese.tmp" || file == "schemi.tip" || file.rfind("salva", 0) == 0 || file.rfind("parti", 0) == 0)
      fs::remove(entry.path());
  }
  std::ofstream(directory / "proce.tip", std::ios::binary) << "0\r\n";
  std::ofstream(directory / "one.script") << kSaveAndQuit;
  std::ofstream(directory / "two.script") << kResumeAndPlayOn;
  return directory;
}

// Columns 72 to 77 of text row 21, the item count and the dashes after it; the row is UTF-8,
// so columns are counted by the characters' first bytes.
std::string item_count_field(const std::string& text) {
  std::size_t at = 0;
  for (int row = 1; row < 21; ++row) at = text.find('\n', at) + 1;
  std::string field;
  int column = 0;  // of the character whose bytes start at `at`
  for (; at < text.size() && text[at] != '\n'; ++at) {
    if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) ++column;
    if (column > 77) break;
    if (column >= 72) field += text[at];
  }
  return field;
}

std::size_t records(const std::string& text) {
  std::size_t n = 0;
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++n;
  return n;
}

TEST(ScriptedSave, SavesQuitsResumesFromTheMenuAndPlaysOn) {
  const fs::path game = BRUVIO72_GAME_DIR;
  for (const char* needed : {"schema.dt", "score.max", "vuoto.grh", "frec2.grh", "menupa.grh", "sc1.grh"})
    if (!fs::exists(game / needed)) GTEST_SKIP() << "the game directory has no " << needed << " yet";
  const fs::path first = prepared_game("scripted_save_a"), second = prepared_game("scripted_save_b");
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  for (const fs::path& directory : {first, second}) {
    ASSERT_EQ(run_headless(directory, "one.script", "2023-04-02 10:00:00"), 0);
    ASSERT_EQ(run_headless(directory, "two.script", "2023-04-02 11:00:00"), 0);
  }

  // The quit: the slot's three files, the small files, the farewell.
  const std::string saved = read_file(first / "salva1.dt");
  EXPECT_EQ(records(saved), 34u);
  const std::string record = saved.substr(saved.rfind('"') + 3);
  EXPECT_EQ(std::count(record.begin(), record.end(), ','), 40) << record;
  EXPECT_EQ(fs::file_size(first / "salva1.grh"), 7u + 7228u);
  EXPECT_EQ(fs::file_size(first / "parti1.grh"), 7u + 6000u);
  EXPECT_EQ(read_file(first / "rese.tmp"), "0,0\r\n");
  EXPECT_EQ(read_file(first / "schemi.tip"), "\" 1\",\" 1\",1\r\n");
  EXPECT_EQ(read_file(first / "farewell.txt").substr(0, 43), "Grazie per aver giocato a Bruvio !!!.......");

  // The resume stands where the save stood, and the game goes on from there.
  const std::string at_save = read_file(first / "saved.txt"), resumed = read_file(first / "resumed.txt");
  // The panel's fields of the board, the energy and the stomach, each with its value, up to the
  // gap before the next field (the body temperature beside the energy drifts at random in any
  // pass, the resume's first one too).
  auto panel_line = [](const std::string& screen, const char* label) {
    const std::size_t at = screen.find(label);
    if (at == std::string::npos) return std::string();
    const std::size_t end = std::min(screen.find("  ", at + std::strlen(label)), screen.find('\n', at));
    return screen.substr(at, end - at);
  };
  for (const char* label : {"Schema: 1 ", "Energia:", "Riempimento:"}) {
    EXPECT_NE(panel_line(at_save, label), "") << label;
    EXPECT_EQ(panel_line(resumed, label), panel_line(at_save, label)) << label;
  }
  EXPECT_EQ(item_count_field(resumed), item_count_field(at_save)) << "the items taken, as at the save";
  EXPECT_NE(read_file(first / "played_on.txt"), resumed);
  EXPECT_EQ(read_file(first / "salva1.dt"), saved) << "playing on saves nothing";

  for (const char* shot : {"saved.png", "question.png", "farewell.png", "menu.png", "resumed.png", "played_on.png"}) {
    ASSERT_TRUE(fs::exists(first / shot)) << shot;
    EXPECT_EQ(read_file(first / shot), read_file(second / shot)) << shot;
  }
  fs::remove_all(first);
  fs::remove_all(second);
}

}  // namespace
