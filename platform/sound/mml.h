// The PC's music macro language, parsed into timed notes.
//
// Pitch: seven octaves O0-O6, each from C to B; O2 starts at middle C and holds A = 440 Hz,
// so O0 C is 65.4 Hz and every note lies above the speaker's 37 Hz floor. N1 is O0 C, N84 O6 B.
// Time: T is quarter notes per minute; a note of length L lasts 4/L quarter notes; every dot
// multiplies a length by 3/2. Defaults: O4, L4, T120, MN (7/8 sound, 1/8 silence), MF.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace vpc {

enum class Articulation { Normal, Legato, Staccato };  // MN 7/8, ML 8/8, MS 3/4 of a note sounds

// What the tune player keeps from one tune to the next.
struct MmlState {
  int octave = 4;
  int length = 4;
  int tempo = 120;
  Articulation articulation = Articulation::Normal;
  bool background = false;  // MB: the tune is queued and the program goes on; MF: it waits

  bool operator==(const MmlState&) const = default;
};

// One note or rest: `frequency_hz` 0 for a rest, which has no sounding part.
struct MmlEvent {
  double frequency_hz = 0;
  int64_t sound_ns = 0;
  int64_t silence_ns = 0;

  bool operator==(const MmlEvent&) const = default;
};

// Frequency of note `index` 0-83 (0 = O0 C) in equal temperament.
double note_frequency(int index);

// Parses a tune, updating `state` as its commands say. Letters in either case, blanks ignored.
// An unknown character, a missing number or a value out of range: "Illegal function call";
// then `state` is left as it was.
std::vector<MmlEvent> parse_mml(std::string_view tune, MmlState& state);

}  // namespace vpc
