// The text edit field: typed characters of a class, Backspace, Enter, Esc and exit keys, with
// the hardware cursor or a blinking underscore.
#include <string>

#include "companions/libvarn.h"
#include "platform/pc.h"
#include "shared/text_screen.h"

namespace libvarn {
namespace {

// Esc, Enter and Backspace as vpc::inkey gives them, each a key text of one character.
constexpr char kEsc = 27;
constexpr char kEnter = 13;
constexpr char kBackspace = 8;

// Both bounds are left out of the class, so they name the characters just outside it.
struct CharacterClass {
  bool any = false;          // false: no key is in the class
  std::string lower, upper;  // excluded bounds, compared as text
};

// For class 2 the bounds "/" (47) and ":" (58) leave codes 48 to 57, the digits. An unknown class
// keeps any false and takes no key.
CharacterClass class_of(int16_t ASCII_i) {
  switch (ASCII_i) {
    case 0: return {true, std::string(1, char(30)), "{"};
    case 1: return {true, std::string(1, char(64)), "{"};
    case 2: return {true, "/", ":"};
    default: return {};
  }
}

// Text comparison as the machine's: byte by byte, unsigned.
bool text_less(const std::string& a, const std::string& b) {
  return std::basic_string_view<unsigned char>(reinterpret_cast<const unsigned char*>(a.data()), a.size()) <
         std::basic_string_view<unsigned char>(reinterpret_cast<const unsigned char*>(b.data()), b.size());
}

// Compares whole key texts, so an extended key, which begins with character 0, sorts below each
// lower bound and is refused.
bool in_class(const CharacterClass& c, const std::string& key) {
  return c.any && text_less(c.lower, key) && text_less(key, c.upper);
}

bool accented_vowel(const std::string& key) {
  if (key.size() != 1) return false;
  const auto code = static_cast<unsigned char>(key[0]);
  return code == 133 || code == 138 || code == 141 || code == 149 || code == 151;  // à è ì ò ù
}

// Position (from 1) of the first occurrence of `needle` in `text`; an empty needle gives 1.
std::size_t instr(const std::string& text, const std::string& needle) {
  // An empty key gives 1, the place of the leading blank in TASTI, which the caller's test for
  // more than 1 does not count as an exit key.
  if (needle.empty()) return 1;
  const std::size_t at = text.find(needle);
  return at == std::string::npos ? 0 : at + 1;
}

using shared::print_at;

}  // namespace

float ESCINPUT_f(int16_t& RIGA_i, int16_t& COLON_i, int16_t& LUNG_i, int16_t& ASCII_i, std::string& CAMPO_s,
                 int16_t& COLORCAR_i, int16_t& COLORSTR_i, int16_t& TIPO_i, int16_t& USCITA_i, std::string& TASTI_s,
                 int16_t& FLASHCOUNT_i) {
  // The replacement goes back to the caller: 500 returns as 5000.
  if (FLASHCOUNT_i < 1000 || FLASHCOUNT_i > 25000) FLASHCOUNT_i = 5000;
  const CharacterClass character_class = class_of(ASCII_i);
  vpc::color(COLORSTR_i);
  print_at(RIGA_i, COLON_i, std::string(static_cast<std::size_t>(LUNG_i > 0 ? LUNG_i : 0), '.'));
  // The blank moves the first exit key to position 2, because 1 is the code for Esc. It stays in
  // the caller's string, so passing the same string again moves each code up by one.
  TASTI_s = " " + TASTI_s;

  // Counts the characters typed in this call, not the length of CAMPO, which may arrive with text
  // in it.
  int Y = 0;
  int blink = 0;
  bool ended = false;
  while (!ended) {
    if (TIPO_i == 0) {
      if (Y < LUNG_i) {
        vpc::locate(RIGA_i, COLON_i + Y);
        vpc::show_cursor(true);
      }
      if (Y == LUNG_i) vpc::show_cursor(false);
    }
    if (Y < LUNG_i) vpc::color(COLORSTR_i);

    std::string key;
    do {
      key = vpc::inkey();
      if (TIPO_i == 1 && Y < LUNG_i) {
        // Counts polls of the keyboard, not time. With 5000 the underscore is drawn at poll 1,
        // blacked out at 2500 and starts again after 5000; an odd count skips the blacking out.
        ++blink;
        if (blink == 1) {
          vpc::color(COLORSTR_i);
          print_at(RIGA_i, COLON_i + Y, "_");
        }
        if (blink == FLASHCOUNT_i / 2 && FLASHCOUNT_i % 2 == 0) {
          vpc::color(0);
          print_at(RIGA_i, COLON_i + Y, "_");
        }
        if (blink == FLASHCOUNT_i) blink = 0;
      }
      USCITA_i = 0;
      // Only the last character is looked up, so the Down arrow, character 0 and "P", matches a
      // "P" in TASTI.
      const std::string last = key.empty() ? std::string() : key.substr(key.size() - 1);
      if (last == std::string(1, kEsc)) {
        USCITA_i = 1;
      } else if (const std::size_t at = instr(TASTI_s, last); at > 1) {
        USCITA_i = static_cast<int16_t>(at);
      }
    } while (key.empty());
    // Leaves before the key is handled, so an exit key never reaches CAMPO.
    if (USCITA_i != 0) break;

    if (key == std::string(1, kEnter) && Y > 0) {
      ended = true;
    } else if (key == std::string(1, kBackspace) && Y > 0) {
      vpc::color(COLORSTR_i);
      // Covers the mark at the old position; after a full field that position lies outside it and
      // gets a blank, not a dot.
      print_at(RIGA_i, COLON_i + Y, Y < LUNG_i ? "." : " ");
      --Y;
      if (TIPO_i == 0) print_at(RIGA_i, COLON_i + Y, ".");
      if (!CAMPO_s.empty()) CAMPO_s.pop_back();
    } else if ((in_class(character_class, key) || (ASCII_i < 2 && accented_vowel(key))) && Y < LUNG_i) {
      vpc::color(COLORCAR_i);
      print_at(RIGA_i, COLON_i + Y, key);
      ++Y;
      CAMPO_s += key;
    }
  }

  vpc::locate(RIGA_i, COLON_i + Y);
  vpc::color(COLORSTR_i);
  if (TIPO_i == 1) vpc::print(Y < LUNG_i ? "." : " ");
  if (USCITA_i == -1) USCITA_i = 0;
  return 0;
}

}  // namespace libvarn
