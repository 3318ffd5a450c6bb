// Windows ANSI (code page 1252), the character set of most Windows raster fonts.
#pragma once
#include <cstdint>

namespace vpc {

// The code point of a code page 1252 byte; 0 for the five bytes that code page leaves undefined.
char32_t windows_ansi_to_unicode(uint8_t code);
// The code page 1252 byte of a code point, or -1 when it has none.
int unicode_to_windows_ansi(char32_t cp);

}  // namespace vpc
