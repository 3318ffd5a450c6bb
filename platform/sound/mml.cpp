/*
 * Turns a tune string into a list of events, each a frequency with a sounding and a silent time.
 * parse_mml takes one command letter at a time from a Cursor, and the helpers read the accidental,
 * number or dots that follow it. Commands such as O, L and T change a working copy of the player's
 * state, which the notes after them use. That copy reaches the caller only once the whole tune has
 * been read, since every error leaves through illegal().
 */
#include "platform/sound/mml.h"

#include <cmath>
#include <optional>

#include "platform/machine/error.h"

namespace vpc {
namespace {

constexpr int kA440Index = 2 * 12 + 9;  // O2 A
constexpr int kNotes = 84;

[[noreturn]] void illegal() { fail(msg::kIllegalFunctionCall); }

// Walks the tune, skipping blanks, reading letters in upper case.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  bool at_end() {
    skip_blanks();
    return pos_ >= text_.size();
  }
  char peek() {
    skip_blanks();
    if (pos_ >= text_.size()) return '\0';
    char c = text_[pos_];
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  // Past the end this gives '\0', so a tune that stops right after M falls into the default case
  // and fails.
  char next() {
    char c = peek();
    ++pos_;
    return c;
  }
  // A decimal number if one follows.
  std::optional<int> number() {
    if (!is_digit(peek())) return std::nullopt;
    long value = 0;
    while (is_digit(peek())) {
      value = value * 10 + (next() - '0');
      // Checked after every digit, so that a long run of digits cannot overflow. Blanks between
      // digits are skipped too: "1 2" reads as 12.
      if (value > 100000) illegal();
    }
    return static_cast<int>(value);
  }
  int required_number(int low, int high) {
    std::optional<int> n = number();
    if (!n || *n < low || *n > high) illegal();
    return *n;
  }
  int dots() {
    int count = 0;
    while (peek() == '.') {
      next();
      ++count;
    }
    return count;
  }

 private:
  static bool is_digit(char c) { return c >= '0' && c <= '9'; }
  void skip_blanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
  }
  std::string_view text_;
  std::size_t pos_ = 0;
};

// A whole note is four quarters of 60 / tempo seconds, hence the 240. At T120 a length of 4 gives
// 240 / 480 = 0.5 s, and one dot makes it 0.75 s.
int64_t note_ns(const MmlState& state, int length, int dots) {
  double seconds = 240.0 / (static_cast<double>(state.tempo) * length);
  for (int i = 0; i < dots; ++i) seconds *= 1.5;
  return std::llround(seconds * 1e9);
}

MmlEvent sounding(const MmlState& state, double frequency, int64_t total_ns) {
  int64_t sound = total_ns;
  switch (state.articulation) {
    case Articulation::Normal: sound = total_ns * 7 / 8; break;
    case Articulation::Legato: break;
    case Articulation::Staccato: sound = total_ns * 3 / 4; break;
  }
  // The silence is whatever the integer division leaves, so the two parts add up to total_ns
  // exactly: 500000000 ns at 7/8 gives 437500000 and 62500000.
  return MmlEvent{frequency, sound, total_ns - sound};
}

MmlEvent rest(int64_t total_ns) { return MmlEvent{0.0, 0, total_ns}; }

// Semitone of a note letter within its octave.
int semitone_of(char letter) {
  switch (letter) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    default: return 11;  // B
  }
}

// A sharp or flat must name a black key: C# D# F# G# A#, D- E- G- A- B-.
int accidental(Cursor& in, char letter) {
  char c = in.peek();
  if (c == '#' || c == '+') {
    // Refusing these also keeps the index within 0-83: O6 B# would give 84, and O0 C- below would
    // give -1.
    if (letter == 'E' || letter == 'B') illegal();
    in.next();
    return 1;
  }
  if (c == '-') {
    if (letter == 'C' || letter == 'F') illegal();
    in.next();
    return -1;
  }
  return 0;
}

}  // namespace

double note_frequency(int index) { return 440.0 * std::pow(2.0, (index - kA440Index) / 12.0); }

std::vector<MmlEvent> parse_mml(std::string_view tune, MmlState& state) {
  MmlState s = state;
  std::vector<MmlEvent> events;
  Cursor in(tune);
  while (!in.at_end()) {
    char c = in.next();
    switch (c) {
      // clang-format off
      case 'A': case 'B': case 'C': case 'D': case 'E': case 'F': case 'G': {
        // clang-format on
        int index = s.octave * 12 + semitone_of(c) + accidental(in, c);
        std::optional<int> length = in.number();
        // A length of 0 would make note_ns divide by zero. The number holds for this note alone;
        // s.length stays as it is.
        if (length && (*length < 1 || *length > 64)) illegal();
        int dots = in.dots();
        double frequency = note_frequency(index);
        events.push_back(sounding(s, frequency, note_ns(s, length.value_or(s.length), dots)));
        break;
      }
      case 'N': {
        int n = in.required_number(0, kNotes);
        int dots = in.dots();
        int64_t total = note_ns(s, s.length, dots);
        // N counts from 1 but note_frequency from 0, so N34 is index 33, 440 Hz.
        events.push_back(n == 0 ? rest(total) : sounding(s, note_frequency(n - 1), total));
        break;
      }
      case 'P': {
        int length = in.required_number(1, 64);
        int dots = in.dots();
        events.push_back(rest(note_ns(s, length, dots)));
        break;
      }
      case 'O': s.octave = in.required_number(0, 6); break;
      case 'L': s.length = in.required_number(1, 64); break;
      case 'T': s.tempo = in.required_number(32, 255); break;
      // clang-format off
      case '>': if (s.octave < 6) ++s.octave; break;
      // At octave 0 this does nothing, as > does at 6, whereas O7 fails.
      case '<': if (s.octave > 0) --s.octave; break;
      // clang-format on
      case 'M':
        switch (in.next()) {
          case 'N': s.articulation = Articulation::Normal; break;
          case 'L': s.articulation = Articulation::Legato; break;
          case 'S': s.articulation = Articulation::Staccato; break;
          case 'F': s.background = false; break;
          case 'B': s.background = true; break;
          default: illegal();
        }
        break;
      default: illegal();
    }
  }
  state = s;
  return events;
}

}  // namespace vpc
