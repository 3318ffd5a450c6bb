// The sound card's places in the play: with a card chosen each event starts the outside player
// with its sound (recorded here instead of started) and leaves out the speaker sound it stands
// for; with the speaker nothing is started.
#include <functional>
#include <vector>

#include "bruvio35/tests/play_fixture.h"
#include "platform/clock/clock.h"
#include "platform/sound/speaker.h"

namespace bruvio35 {
namespace {

class SoundCard : public testing::PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    previous_runner_ = replace_command_runner([this](std::string_view command) { commands_.emplace_back(command); });
  }
  void TearDown() override {
    replace_command_runner(previous_runner_);
    PlayTest::TearDown();
  }

  // A fresh game with the sound and the card given, a corridor for new creatures to stand on.
  void start(int16_t card, int16_t sound_off) {
    sound(sound_off, card);
    outside_player(card == 1 ? "vplay" : card == 2 ? "play" : "");
    walls_board();
    corridor(2, 2, 10);
    new_game();
    commands_.clear();
  }

  static int64_t now_ns() { return vpc::Machine::current().clock().now_ns(); }

  // The frequencies the speaker played from `since` on.
  static std::vector<double> tones_since(int64_t since) {
    std::vector<double> tones;
    for (const vpc::SoundSpan& span : vpc::Machine::current().speaker().timeline())
      if (span.start_ns >= since) tones.push_back(span.frequency_hz);
    return tones;
  }
  static int64_t time_of(std::string_view tune) {
    const int64_t since = now_ns();
    vpc::play(tune);
    return now_ns() - since;
  }
  static std::vector<double> tones_of(std::string_view tune) {
    const int64_t since = now_ns();
    vpc::play(tune);
    return tones_since(since);
  }

  std::vector<std::string> commands_;
  CommandRunner previous_runner_;
};

struct Event {
  const char* name;
  std::function<void(Gioco&)> run;
  std::vector<std::string> card_sounds;  // the player's switches, in order
  const char* speaker_left = "";         // what the speaker still plays with a card
  bool speaker_sound = true;             // the speaker plays something for it without a card
};

std::vector<Event> events() {
  const auto take = [](const char* code) {
    return [code](Gioco& g) {
      shared::set_cell(g.VAR_s, 5, 2, code);
      g.R_s = "M";
      take_ahead(g, 5, 2, true, false);
    };
  };
  const auto kill = [](int16_t kind) {
    return [kind](Gioco& g) {
      g.IMM_i = 1;
      g.VC_i = kind;
      g.JN_i = g.J_i;
      g.KN_i = g.K_i;
      step_contact(g);
    };
  };
  const auto needs = [](std::function<void(Gioco&)> scene) {
    return [scene](Gioco& g) {
      g.BLOC_i = 1;
      scene(g);
      EXPECT_EQ(step_needs(g), Flow::Leave);
    };
  };
  const std::vector<std::string> three_kills_monster = {" /q mostmor", " /q mosmor2", " /q mostmor", " /q mosmor2",
                                                        " /q mostmor", " /q mosmor2", " /q morve"};
  const std::vector<std::string> three_kills_old_man = {" /q vecmor", " /q vecmor2", " /q vecmor", " /q vecmor2",
                                                        " /q vecmor", " /q vecmor2", " /q morve"};
  return {
      // clang-format off
      {"asleep", [](Gioco& g) { g.MOVIE_i = 1619; step_idle_and_sleep(g); }, {" /q russo1"}},
      {"deep sleep", [](Gioco& g) { g.MOVIE_i = 1739; step_idle_and_sleep(g); }, {" /q russo2"}},
      // clang-format on
      {"end of immunity",
       [](Gioco& g) {
         g.RMOS_i = 150;  // boxed in by walls, far from the window
         g.CMOS_i = 20;
         g.IMM_i = 1;
         g.CERT_i = 1;
         g.AM_i = 0;
         g.MAM_i = 1;
         step_creature(g);
         EXPECT_EQ(g.IMM_i, 0);
       },
       {" /q fipoz"}},
      {"contact death: three rounds of the second animation",
       [](Gioco& g) {
         g.FAME_i = 1000;
         g.JN_i = g.J_i;
         g.KN_i = g.K_i;
         EXPECT_EQ(step_contact(g), Flow::Leave);
       },
       {" /q brmo2", " /q brmort", " /q brmo2"},
       "O1L20abcbabcbabcbabcb"},
      {"kill of the monster: three rounds", kill(1), three_kills_monster},
      {"kill of the old man: three rounds", kill(2), three_kills_old_man},
      {"constipated at a toilet",
       [](Gioco& g) {
         shared::set_cell(g.VAR_s, 5, 2, "6");
         g.MANG_i = 5;
         g.STIT_i = 0;
         toilet_ahead(g, 5, 2, true, kRight);
         EXPECT_EQ(g.GOL_i, 1);
       },
       {" /q stitic"}},
      {"take of rice", take("2"), {" /q mangia"}},
      {"take of excrement", take("/"), {" /q mangia"}},
      {"take of the magic wine: silence", take("4"), {}},
      {"toilet on an empty stomach",
       // clang-format off
       [](Gioco& g) { g.NIENT_i = 1; step_toilet_message(g); }, {" /q niente"}},
      {"drunk death: six rounds", needs([](Gioco& g) { g.ALCO_i = 15; }),
       // clang-format on
       {" /q brmo2", " /q brmo2", " /q brmo2", " /q brmo2", " /q brmo2", " /q brmo2"}},
      {"drunk death after a kill: no rounds",
       needs([](Gioco& g) {
         g.ALCO_i = 15;
         if (g.SBL_i > 0) g.LEVA_i = 7;  // what a kill of this game leaves with a card
       }),
       {}},
      {"starvation: three rounds",
       needs([](Gioco& g) { g.FAME_i = 1500; }),
       {" /q brmort", " /q brmo2", " /q brmort", " /q brmo2", " /q brmort", " /q brmo2"}},
      {"indigestion: three rounds",
       needs([](Gioco& g) { g.MANG_i = 13; }),
       {" /q indig", " /q indig2", " /q indig", " /q indig2", " /q indig", " /q indig2"}},
      {"each level announced at its first pass only",
       [](Gioco& g) {
         for (const int origin : {94, 94, 147, 94, 147}) {
           g.IN_i = static_cast<int16_t>(origin);  // the hero's column 97, then 150
           step_probes_and_cell(g);
         }
       },
       {" /q live2", " /q live3"},
       "",
       false},
      {"full redraw", [](Gioco& g) { redraw_play_window(g); }, {"/q cupo"}, "", false},
  };
}

TEST_F(SoundCard, EachEventStartsItsPlayerInsteadOfTheSpeaker) {
  for (const Event& e : events()) {
    SCOPED_TRACE(e.name);
    start(0, 0);
    int64_t since = now_ns();
    e.run(game());
    EXPECT_TRUE(commands_.empty()) << "the speaker starts no program";
    EXPECT_EQ(!tones_since(since).empty(), e.speaker_sound);

    for (const int16_t card : {int16_t{1}, int16_t{2}}) {
      start(card, 0);
      since = now_ns();
      e.run(game());
      const std::vector<double> played = tones_since(since);
      std::vector<std::string> expected;
      for (const std::string& sound : e.card_sounds) expected.push_back(outside_player() + sound);
      EXPECT_EQ(commands_, expected) << "card " << card;
      EXPECT_EQ(played, tones_of(e.speaker_left)) << "card " << card;
    }
  }
}

TEST_F(SoundCard, WithTheSoundOffACardStartsNothingAndSkipsItsRests) {
  // What still plays with a card and the sound off: the rests of the silent play only.
  struct Case {
    const char* name;
    std::function<void(Gioco&)> run;
    const char* rests;     // what still plays; nullptr: the time is not compared
    const char* left_out;  // the shortest rest a card leaves out: more than the drawing takes
  };
  const auto kill = [](Gioco& g) {
    g.IMM_i = 1;
    g.VC_i = 1;
    g.JN_i = g.J_i;
    g.KN_i = g.K_i;
    step_contact(g);
  };
  const auto needs = [](std::function<void(Gioco&)> scene) {
    return [scene](Gioco& g) {
      g.BLOC_i = 1;
      scene(g);
      step_needs(g);
    };
  };
  const Case cases[] = {
      {"kill: three rounds without the rests between", kill, "P30P30P30P30P30P30", "P50"},
      {"drunk death", needs([](Gioco& g) { g.ALCO_i = 15; }), "P20P20P20P20P20P20P20P20P20P20P20P20", "P40"},
      {"starvation", needs([](Gioco& g) { g.FAME_i = 1500; }), "P20P20P20P20P20P20", "P40"},
      {"indigestion: the last rest of each round stays", needs([](Gioco& g) { g.MANG_i = 13; }),
       "P10P10P55P10P10P55P10P10P55", "P55"},
      {"constipated at a toilet",
       [](Gioco& g) {
         shared::set_cell(g.VAR_s, 5, 2, "6");
         g.MANG_i = 5;
         toilet_ahead(g, 5, 2, true, kRight);
       },
       nullptr, nullptr},
      // clang-format off
      {"take", [](Gioco& g) { shared::set_cell(g.VAR_s, 5, 2, "2"); take_ahead(g, 5, 2, true, false); }, nullptr, nullptr},
      {"asleep", [](Gioco& g) { g.MOVIE_i = 1619; step_idle_and_sleep(g); }, nullptr, nullptr},
      {"level 2", [](Gioco& g) { g.IN_i = 94; step_probes_and_cell(g); }, nullptr, nullptr},
      // clang-format on
      {"full redraw", [](Gioco& g) { redraw_play_window(g); }, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start(1, 1);
    const int64_t since = now_ns();
    c.run(game());
    const int64_t took_ns = now_ns() - since;
    EXPECT_TRUE(commands_.empty());
    EXPECT_TRUE(tones_since(since).empty());
    if (c.rests == nullptr) continue;
    // The game's drawing and printing take some time beside the rests.
    const int64_t rests_ns = time_of(c.rests);
    EXPECT_GE(took_ns, rests_ns);
    EXPECT_LT(took_ns, rests_ns + time_of(c.left_out));
  }
}

}  // namespace
}  // namespace bruvio35
