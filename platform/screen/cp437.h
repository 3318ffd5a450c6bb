// Code page 437: the character set of every text the programs print, store and name files with.
// Strings inside the programs are CP437 byte strings; UTF-8 appears only at the host's edges
// (source literals, file names on disk, the text grid dump).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vpc {

// Unicode code point shown for a CP437 byte (0x01-0x1F and 0x7F as their display glyphs).
char32_t cp437_to_unicode(uint8_t code);
// CP437 byte for a code point, or -1 when CP437 has no such character.
int unicode_to_cp437(char32_t cp);

// Appends one code point to a UTF-8 string.
void append_utf8(std::string& out, char32_t cp);

std::string utf8_from_cp437(std::string_view cp437);
// Characters without a CP437 form become '?'.
std::string cp437_from_utf8(std::string_view utf8);

}  // namespace vpc

// "perché"_cp: a UTF-8 source literal as the CP437 bytes the programs work with.
inline std::string operator""_cp(const char* s, std::size_t n) { return vpc::cp437_from_utf8({s, n}); }
