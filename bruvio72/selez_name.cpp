// The name entry's keys: Backspace, Esc, Enter from two characters on, and the printable codes
// 48 to 122; at most eleven characters are kept.
#include "bruvio72/front_rules.h"

namespace bruvio72 {

NameKeyEffect name_entry_key(NameEntry& entry, std::string_view key) {
  NameKeyEffect effect;
  if (key.size() != 1) return effect;  // no key, or an extended key (character 0 and a scan code)
  const int code = static_cast<unsigned char>(key[0]);
  if (code == 8 && entry.L_i > 0) {
    entry.SOM_s.pop_back();
    effect = {NameAction::Erased, kNameFieldColumn + entry.L_i, '.'};
    --entry.L_i;
    return effect;
  }
  if (code == 27) return {NameAction::Escape, 0, 0};
  if (code == 13 && entry.L_i >= 2) return {NameAction::Accept, 0, 0};
  if (code >= 48 && code <= 122) {
    effect = {NameAction::Typed, kNameFieldColumn + entry.L_i, key[0]};
    ++entry.L_i;
    if (entry.L_i < 12) {
      entry.SOM_s += key[0];
    } else {
      entry.L_i = 11;
    }
  }
  return effect;
}

}  // namespace bruvio72
