/*
 * Parses tunes with parse_mml and compares the resulting events, each a frequency with a sounding
 * time and a silent time, with tables. The parser reads and updates an MmlState that the caller
 * owns, so octave, length, tempo and articulation pass from one tune to the next. The tests start
 * from the default state, then chain several tunes on one state, and finally check that a rejected
 * tune leaves the state as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/machine/error.h"
#include "platform/sound/mml.h"

namespace vpc {
namespace {

constexpr int64_t kMs = 1'000'000;

// Equal temperament from A = 440 Hz of octave 2.
double hz(int octave, int semitone) { return 440.0 * std::pow(2.0, (octave * 12 + semitone - 33) / 12.0); }
// Semitones above C within an octave. A of octave 2 is 2 * 12 + 9 = 33, the number hz() subtracts
// to land on 440.
constexpr int C = 0, D = 2, E = 4, F = 5, G = 7, A = 9, B = 11;

// A normal note sounds for seven eighths of its time. The silence is found by subtraction, so the
// two parts add up to the total even when the division drops a fraction: 66'666'667 gives
// 58'333'333 and 8'333'334.
MmlEvent normal(double frequency, int64_t total) { return {frequency, total * 7 / 8, total - total * 7 / 8}; }
MmlEvent rest(int64_t total) { return {0.0, 0, total}; }

void expect_events(const std::vector<MmlEvent>& got, const std::vector<MmlEvent>& want, const std::string& what) {
  // Guards the indexing below. It leaves just this function, so the caller still goes through its
  // other cases.
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < got.size(); ++i) {
    // The tolerance lets the table give rounded frequencies such as 65.406; the times below may
    // differ by one nanosecond of rounding.
    EXPECT_NEAR(got[i].frequency_hz, want[i].frequency_hz, 0.01) << what << " event " << i;
    EXPECT_NEAR(static_cast<double>(got[i].sound_ns), static_cast<double>(want[i].sound_ns), 1)
        << what << " event " << i;
    EXPECT_NEAR(static_cast<double>(got[i].silence_ns), static_cast<double>(want[i].silence_ns), 1)
        << what << " event " << i;
  }
}

TEST(SoundMml, OneTuneFromTheDefaultStateGivesItsNotes) {
  struct Case {
    std::string tune;
    std::vector<MmlEvent> events;
  };
  // A whole note lasts 240 s divided by the tempo, 2000 ms at 120, and length n takes the nth
  // part: L50 gives 40 ms. Each dot multiplies by 1.5, so "O2A.." is 500 * 1.5 * 1.5 = 1125 ms. N
  // counts semitones from 1 at O0C, which makes N34 the 440 Hz A, and N0 is a rest. At the outer
  // octaves > and < have no effect.
  const std::vector<Case> cases = {
      {"O2A", {normal(440.0, 500 * kMs)}},
      {"a", {normal(hz(4, A), 500 * kMs)}},  // default octave 4, length 4, tempo 120
      {"O0C", {normal(65.406, 500 * kMs)}},
      {"O6B", {normal(hz(6, B), 500 * kMs)}},
      {"O2A8", {normal(440.0, 250 * kMs)}},
      {"O2A.", {normal(440.0, 750 * kMs)}},
      {"O2A..", {normal(440.0, 1125 * kMs)}},
      {"O2A8.", {normal(440.0, 375 * kMs)}},
      {"O2A#B-A+", {normal(hz(2, A + 1), 500 * kMs), normal(hz(2, A + 1), 500 * kMs), normal(hz(2, A + 1), 500 * kMs)}},
      {"O3C#D-", {normal(hz(3, C + 1), 500 * kMs), normal(hz(3, C + 1), 500 * kMs)}},
      {"ML O2A", {{440.0, 500 * kMs, 0}}},
      {"MS O2A", {{440.0, 375 * kMs, 125 * kMs}}},
      {"MLMN O2A", {normal(440.0, 500 * kMs)}},
      {"T60 O2A", {normal(440.0, 1000 * kMs)}},
      {"T255L64 O2A", {normal(440.0, 14'705'882)}},
      {"P4", {rest(500 * kMs)}},
      {"P10", {rest(200 * kMs)}},
      {"P4.", {rest(750 * kMs)}},
      {"P1P30", {rest(2000 * kMs), rest(66'666'667)}},
      {"N34", {normal(440.0, 500 * kMs)}},
      {"N1N84", {normal(hz(0, C), 500 * kMs), normal(hz(6, B), 500 * kMs)}},
      {"L8N0", {rest(250 * kMs)}},
      {"N34.", {normal(440.0, 750 * kMs)}},
      {" o 2 l 8 a ", {normal(440.0, 250 * kMs)}},
      {"O6>C", {normal(hz(6, C), 500 * kMs)}},
      {"O0<C", {normal(hz(0, C), 500 * kMs)}},
      {"O1C>C<<C", {normal(hz(1, C), 500 * kMs), normal(hz(2, C), 500 * kMs), normal(hz(0, C), 500 * kMs)}},
      {"L50O1c", {normal(hz(1, C), 40 * kMs)}},
      {"O0L64ad", {normal(hz(0, A), 31'250'000), normal(hz(0, D), 31'250'000)}},
      {"O1L30fec", {normal(hz(1, F), 66'666'667), normal(hz(1, E), 66'666'667), normal(hz(1, C), 66'666'667)}},
      {"L5dL2aL10d", {normal(hz(4, D), 400 * kMs), normal(hz(4, A), 1000 * kMs), normal(hz(4, D), 200 * kMs)}},
      {"O4L50eaP50g",
       {normal(hz(4, E), 40 * kMs), normal(hz(4, A), 40 * kMs), rest(40 * kMs), normal(hz(4, G), 40 * kMs)}},
      {"MB MF", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    // A fresh state for each tune, or the L or O of one case would change the notes of the next.
    MmlState state;
    expect_events(parse_mml(c.tune, state), c.events, c.tune);
  }
}

TEST(SoundMml, StateCarriesFromTuneToTune) {
  struct Case {
    std::vector<std::string> tunes;  // played in turn; the last one's events are checked
    std::vector<MmlEvent> last;
    MmlState after;
  };
  MmlState o1l30;
  o1l30.octave = 1;
  o1l30.length = 30;
  MmlState o5l35;
  o5l35.octave = 5;
  o5l35.length = 35;
  MmlState staccato_slow;
  staccato_slow.articulation = Articulation::Staccato;
  staccato_slow.tempo = 60;
  MmlState background;
  background.background = true;
  const std::vector<Case> cases = {
      {{"O1L30a", "P50", "a"}, {normal(hz(1, A), 66'666'667)}, o1l30},
      {{"L35O4ceg>c", "c"}, {normal(hz(5, C), 57'142'857)}, o5l35},
      {{"O0abc", "O4"}, {}, MmlState{}},
      {{"MST60", "O4a"}, {{hz(4, A), 750 * kMs, 250 * kMs}}, staccato_slow},
      {{"MB", "O4a"}, {normal(hz(4, A), 500 * kMs)}, background},
      // The tunes of the title screen: they leave the octave where it began.
      {{"O4l50eap30eap30eap30eap30dgp10dg", "p10eap10eap10g>c<g>c<g>c<g>c<",
        "p10eap30eap30eap30eap30dgp10dgp10<a>d<a>d<a>d<a>d<a>d", "a"},
       {normal(hz(4, A), 40 * kMs)},
       [] {
         // Length 50 from the first tune is all that differs from the defaults. The P10 and P30
         // rests carry their own lengths and do not touch it, and every > in these tunes has its
         // <.
         MmlState s;
         s.length = 50;
         return s;
       }()},
  };
  for (const Case& c : cases) {
    MmlState state;
    std::vector<MmlEvent> events;
    // The state is carried on while the events are overwritten, so those of the last tune remain
    // for the check.
    for (const std::string& tune : c.tunes) events = parse_mml(tune, state);
    expect_events(events, c.last, c.tunes.front() + " ... " + c.tunes.back());
    EXPECT_EQ(state, c.after) << c.tunes.front();
  }
}

TEST(SoundMml, BadTunesAreIllegalFunctionCallsAndChangeNothing) {
  // Many entries lie one step outside a range: O7, L0 and L65, T31 and T256, N85. E#, B+, C- and
  // F- name no black key, and the twelve-digit length is beyond a 32-bit int but must give the
  // same error.
  const std::vector<std::string> bad = {"O7",  "O",  "L0", "L65", "L",   "T31", "T256", "N85",          "N", "P0",
                                        "P65", "P",  "c0", "c65", "E#",  "B+",  "C-",   "F-",           "X", "H",
                                        "M",   "MX", ".",  "c;",  "L4.", "=",   "O2A!", "L999999999999"};
  for (const std::string& tune : bad) {
    MmlState state;
    // Not the default octave, so a parser that reset the state on an error would be noticed too.
    state.octave = 3;
    MmlState before = state;
    try {
      // The valid "L8O5" comes first, so the parser has already met two changes when it reaches
      // the bad part; neither may show in the caller's state.
      parse_mml("L8O5" + tune, state);
      ADD_FAILURE() << "accepted " << tune;
    } catch (const RuntimeError& e) { EXPECT_STREQ(e.what(), "Illegal function call") << tune; }
    EXPECT_EQ(state, before) << tune;
  }
}

}  // namespace
}  // namespace vpc
