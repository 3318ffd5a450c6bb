// The sound-card menu and the outside sound players. Nothing in the program opens the menu, so
// SBL_i stays 0 and every sound comes from the speaker; these paths are complete all the same.
// The players and "ren" run without a shell, on names of the current directory only.
#include <array>
#include <string>
#include <utility>

#include "bruvio35/procedures.h"
#include "platform/pc.h"
#include "shared/small_files.h"
#include "shared/text_screen.h"

namespace bruvio35 {

namespace {

constexpr std::string_view kSoundCardFile = "sound.cop";

using shared::print_line_at;

CommandRunner& command_runner() {
  static CommandRunner runner = vpc::run_and_wait;
  return runner;
}

}  // namespace

void SUONI(int16_t& SBL_i) {
  vpc::cls();
  const std::array<std::string, 3> SUO_s = {"PC Speaker.......", "Sound Blaster Pro", "Sound Blaster -16"};
  vpc::color(14);
  print_line_at(4, 32, "- Scelta del suono -");
  vpc::color(15);
  shared::double_line_box(6, 32, 14, 52);
  for (int i = 0; i < 3; ++i) print_line_at(8 + 2 * i, 34, SUO_s[static_cast<std::size_t>(i)]);
  menu_key_box();

  std::string SUONO_s;
  if (vpc::file_exists(kSoundCardFile)) {
    vpc::TextInput file(kSoundCardFile);
    SUONO_s = file.read_string();
  }
  int16_t SUON_i = shared::text_value(SUONO_s);
  // Three lines: another stored number stands for the nearest one.
  if (SUON_i < 0) SUON_i = 0;
  if (SUON_i > 2) SUON_i = 2;
  SUON_i = choose_menu_line(SUO_s, SUON_i, nullptr);  // no way out but a choice
  // (The text cursor is off on this machine's screens already.)
  SUONO_s = vpc::str(SUON_i);
  {
    vpc::TextOutput file(kSoundCardFile);
    file.item(SUONO_s).end_record();
    file.close();
  }
  SBL_i = SUON_i;
  if (SBL_i > 0) {
    ren("*.snd", "*.voc");
    ren("sound.pch", "vplay.exe");
    ren("sound2.pch", "play.exe");
  }
  if (SBL_i == 1) M.SCHEDA_s = "vplay";
  if (SBL_i == 2) M.SCHEDA_s = "play";
}

void run_outside_player(std::string_view switches) {
  if (M.SCHEDA_s.empty()) return;  // no player chosen: nothing to start
  command_runner()(M.SCHEDA_s + std::string(switches));
}

bool card_plays(int16_t SBL_i, std::string_view switches) {
  if (SBL_i <= 0) return false;
  run_outside_player(switches);
  return true;
}

CommandRunner replace_command_runner(CommandRunner runner) {
  CommandRunner previous = std::move(command_runner());
  command_runner() = runner ? std::move(runner) : CommandRunner(vpc::run_and_wait);
  return previous;
}

void ren(std::string_view from, std::string_view to) { vpc::rename_files(from, to); }

void rename_back_after_game() {
  ren("*.voc", "*.snd");
  ren("vplay.exe", "sound.pch");
  ren("play.exe", "sound2.pch");
}

void rename_back_after_prompt() {
  ren("vplay.exe", "sound.pch");
  ren("play.exe", "sound2.pch");
  ren("*.voc", "*.snd");
}

}  // namespace bruvio35
