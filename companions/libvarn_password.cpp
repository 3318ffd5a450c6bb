// The masked entry: stars for the typed characters, repeated until the text matches.
#include <deque>
#include <string>

#include "companions/libvarn.h"
#include "platform/pc.h"
#include "shared/text_screen.h"

namespace libvarn {
namespace {

constexpr char kEsc = 27;
constexpr char kEnter = 13;
constexpr char kBackspace = 8;

// Folds A to Z only; accented letters must match exactly.
std::string small_letters(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// One character at a time: an extended key comes as character 0, then its scan character.
class Characters {
 public:
  // Waits only when nothing is pending, so the second character of an extended key is returned by
  // the next call without a new key press.
  char next() {
    while (pending_.empty()) {
      const std::string key = vpc::wait_key();
      pending_.insert(pending_.end(), key.begin(), key.end());
    }
    const char c = pending_.front();
    pending_.pop_front();
    return c;
  }

 private:
  std::deque<char> pending_;
};

using shared::print_at;

}  // namespace

float PASSWORD_f(int16_t& RIGA_i, int16_t& COLON_i, std::string& PASS_s, int16_t& RIGER_i, int16_t& COLONER_i,
                 int16_t& COLORE_i) {
  // Folded once here, while typed characters are folded one by one, so the comparison at the end
  // is plain equality.
  const std::string expected = small_letters(PASS_s);
  const int length = static_cast<int>(expected.size());
  Characters keys;
  for (;;) {
    vpc::color(COLORE_i);
    print_at(RIGA_i, COLON_i, std::string(expected.size(), '.'));
    int Y = 0;
    std::string typed;
    for (;;) {
      if (Y < length) {
        vpc::locate(RIGA_i, COLON_i + Y);
        vpc::show_cursor(true);
      }
      const char key = small_letters(std::string(1, keys.next()))[0];
      if (key == kEsc) {
        for (int n = 0; n < 4; ++n) {
          vpc::sound(2000, 1);
          vpc::sound(1300, 1);
        }
        vpc::cls();
        vpc::color(7, 0);
        vpc::end_program();
      }
      // Enter counts only after a character. With an empty PASS no character is accepted, so Y
      // stays 0 and Esc is the one way out.
      if (key == kEnter && Y > 0) break;
      if (key == kBackspace && Y > 0) {
        // Y is one past the last star: a dot there while inside the field, a blank when the field
        // is full.
        print_at(RIGA_i, COLON_i + Y, Y < length ? "." : " ");
        --Y;
        print_at(RIGA_i, COLON_i + Y, ".");
        typed.pop_back();
      } else if (static_cast<unsigned char>(key) > 31 && Y < length) {
        // Control characters have been dropped by now, among them the 0 that opens an extended
        // key; its scan character is entered like a typed one.
        print_at(RIGA_i, COLON_i + Y, "*");
        ++Y;
        typed += key;
      }
    }
    print_at(RIGA_i, COLON_i + Y, Y < length ? "." : " ");
    if (typed == expected) return 0;
    vpc::show_cursor(false);
    vpc::color(14);
    vpc::locate(RIGER_i, COLONER_i);
    vpc::print_line("Password Errata !!");
    vpc::sound(200, 2);
    vpc::pause_seconds(2);
    vpc::locate(RIGER_i, COLONER_i);
    // 18 blanks cover the 18 characters of the message before the field is drawn afresh.
    vpc::print_line(std::string(18, ' '));
  }
}

}  // namespace libvarn
