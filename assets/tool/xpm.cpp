/*
 * Turns XPM text into a Picture of palette numbers. read_xpm loads the whole file and passes it to
 * parse_xpm, which works on the double-quoted strings alone, in their order: header, colour lines,
 * pixel rows. Each colour line becomes a map entry from pixel key to palette number, and the rows
 * are then looked up in that map.
 */
#include "assets/tool/xpm.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "assets/tool/palettes.h"

namespace assets {

namespace {

// Text outside quotes is skipped, backslash escapes are not interpreted, and a quote left unclosed
// ends the list without its text.
std::vector<std::string> quoted_strings(const std::string& text) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while ((i = text.find('"', i)) != std::string::npos) {
    const std::size_t j = text.find('"', i + 1);
    if (j == std::string::npos) break;
    out.push_back(text.substr(i + 1, j - i - 1));
    i = j + 1;
  }
  return out;
}

// The search runs upwards, so a colour that the palette repeats gets its lowest number.
int palette_index(const std::string& hex, int colours, const std::string& what) {
  if (hex.size() != 7 || hex[0] != '#') throw std::runtime_error(what + ": colour " + hex + " is not #RRGGBB");
  const auto v = std::stoul(hex.substr(1), nullptr, 16);
  const Rgb rgb{static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
  if (colours == 16) {
    for (int i = 0; i < 16; ++i)
      if (ega_palette()[i] == rgb) return i;
  } else {
    for (int i = 0; i < 256; ++i)
      if (vga_palette()[i] == rgb) return i;
  }
  throw std::runtime_error(what + ": colour " + hex + " is not in the mode's default palette");
}

}  // namespace

Picture parse_xpm(const std::string& text, const std::string& what) {
  const auto s = quoted_strings(text);
  if (s.empty()) throw std::runtime_error(what + ": no XPM header");
  std::istringstream head(s[0]);
  int w = 0, h = 0, n = 0, cpp = 0;
  head >> w >> h >> n >> cpp;
  // The count covers the header, n colours and h rows, so the indexing below stays in range: "16 8
  // 3 1" needs 12 strings. Surplus strings are ignored.
  if (w <= 0 || h <= 0 || n <= 0 || (cpp != 1 && cpp != 2) || s.size() < static_cast<std::size_t>(1 + n + h))
    throw std::runtime_error(what + ": bad XPM header");
  Picture p;
  p.width = w;
  p.height = h;
  p.colours = cpp == 1 ? 16 : 256;
  std::map<std::string, int> key;
  for (int i = 1; i <= n; ++i) {
    const std::string& line = s[static_cast<std::size_t>(i)];
    // Starting at the key's last character keeps a two-character key " c" from being taken for the
    // colour marker.
    const auto c = line.find(" c ", static_cast<std::size_t>(cpp) - 1);
    if (c == std::string::npos) throw std::runtime_error(what + ": bad colour line " + line);
    std::string hex = line.substr(c + 3);
    while (!hex.empty() && hex.back() == ' ') hex.pop_back();
    // A key given twice keeps its last colour.
    key[line.substr(0, static_cast<std::size_t>(cpp))] = palette_index(hex, p.colours, what);
  }
  p.pixels.reserve(static_cast<std::size_t>(w * h));
  for (int y = 0; y < h; ++y) {
    const std::string& row = s[static_cast<std::size_t>(1 + n + y)];
    if (row.size() != static_cast<std::size_t>(w * cpp)) throw std::runtime_error(what + ": row of wrong length");
    for (int x = 0; x < w; ++x) {
      const auto it = key.find(row.substr(static_cast<std::size_t>(x * cpp), static_cast<std::size_t>(cpp)));
      if (it == key.end()) throw std::runtime_error(what + ": unknown pixel key");
      p.pixels.push_back(static_cast<uint8_t>(it->second));
    }
  }
  return p;
}

Picture read_xpm(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot open");
  std::stringstream ss;
  ss << in.rdbuf();
  return parse_xpm(ss.str(), file.string());
}

}  // namespace assets
