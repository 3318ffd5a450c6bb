/*
 * Converts between CP437 bytes, code points and UTF-8, using one 256-entry table and a hash map
 * inverted from it on first use. Both string conversions go through code points one character at a
 * time. Unmappable or malformed input turns into '?' instead of stopping the conversion.
 */
#include "platform/screen/cp437.h"

#include <array>
#include <unordered_map>

namespace vpc {
namespace {

constexpr std::array<char32_t, 256> kTable = {
#include "platform/screen/cp437_table.inc"
};

const std::unordered_map<char32_t, uint8_t>& reverse_table() {
  static const auto map = [] {
    std::unordered_map<char32_t, uint8_t> m;
    // Counting down lets the lowest code win should a code point stand in the table twice.
    for (int i = 255; i >= 0; --i) m[kTable[i]] = static_cast<uint8_t>(i);
    // Control characters keep their own codes too.
    for (int i = 0; i < 32; ++i) m[static_cast<char32_t>(i)] = static_cast<uint8_t>(i);
    // Byte 0x7F is now found from its display glyph and from the control character alike.
    m[0x7F] = 0x7F;
    return m;
  }();
  return map;
}

}  // namespace

// The lead byte tells the length and each later byte carries six bits: 0xE9 becomes 0xC3 0xA9.
void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

char32_t cp437_to_unicode(uint8_t code) { return kTable[code]; }

int unicode_to_cp437(char32_t cp) {
  const auto& m = reverse_table();
  auto it = m.find(cp);
  // The result is an int, so code 255 stays distinct from -1.
  return it == m.end() ? -1 : it->second;
}

std::string utf8_from_cp437(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size());
  for (char c : cp437) {
    auto b = static_cast<uint8_t>(c);
    // Control codes stay themselves in host text (file names, dumps); only 0x80-0xFF need mapping.
    append_utf8(out, b < 0x80 ? static_cast<char32_t>(b) : kTable[b]);
  }
  return out;
}

std::string cp437_from_utf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    auto b = static_cast<uint8_t>(utf8[i]);
    char32_t cp = 0;
    int extra = 0;
    // clang-format off
    if (b < 0x80) { cp = b; }
    else if ((b & 0xE0) == 0xC0) { cp = b & 0x1F; extra = 1; }
    else if ((b & 0xF0) == 0xE0) { cp = b & 0x0F; extra = 2; }
    else if ((b & 0xF8) == 0xF0) { cp = b & 0x07; extra = 3; }
    else { out += '?'; ++i; continue; }
    // clang-format on
    if (i + static_cast<std::size_t>(extra) >= utf8.size()) {  // truncated sequence
      // One '?' stands for the whole cut-off tail, whatever number of its bytes are there.
      out += '?';
      break;
    }
    // For 0xC3 0xA9 this gives (3 << 6) | 0x29 = 0xE9, which is CP437 byte 0x82.
    for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<uint8_t>(utf8[i + k]) & 0x3F);
    i += 1 + static_cast<std::size_t>(extra);
    int code = unicode_to_cp437(cp);
    out += code < 0 ? '?' : static_cast<char>(code);
  }
  return out;
}

}  // namespace vpc
