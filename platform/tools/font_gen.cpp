// Build-time converter: takes console fonts (PSF1 or PSF2, gzipped, with Unicode tables) and the
// code page 437 to Unicode table, and writes a C++ source with one glyph per code page 437 code,
// 8x16 and 8x8. For each code the first font that has a glyph of its own for the character wins
// (a font that shows it with the glyph of another character, a stand-in, is passed over); the
// glyphs no font has come from a text-art file of our own (font_extra.txt), which takes precedence.
//
// Usage: font_gen OUT.cpp CP437_TABLE.inc EXTRA.txt --16 FONT... --8 FONT...
#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool missing = false;  // a code without a glyph: reported, and the run fails

struct PsfFont {
  std::string name;
  int height = 0;
  std::vector<std::vector<uint8_t>> rows;  // per glyph: its rows, 8 pixels wide
  std::map<char32_t, size_t> glyphs;       // code point -> glyph
};

std::vector<uint8_t> read_gz(const std::string& path) {
  gzFile f = gzopen(path.c_str(), "rb");
  if (!f) throw std::runtime_error("cannot open " + path);
  std::vector<uint8_t> out;
  uint8_t buf[65536];
  int n;
  while ((n = gzread(f, buf, sizeof buf)) > 0) out.insert(out.end(), buf, buf + n);
  gzclose(f);
  return out;
}

uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

// Decodes one UTF-8 character at b[i], advancing i.
char32_t utf8_at(const std::vector<uint8_t>& b, size_t& i) {
  uint8_t c = b[i++];
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  char32_t cp = extra == 3 ? c & 0x07 : extra == 2 ? c & 0x0F : extra == 1 ? c & 0x1F : c;
  while (extra-- > 0 && i < b.size()) cp = (cp << 6) | (b[i++] & 0x3F);
  return cp;
}

PsfFont load_psf(const std::string& path) {
  const auto b = read_gz(path);
  PsfFont font;
  font.name = path.substr(path.find_last_of('/') + 1);
  size_t glyph_count = 0, glyph_bytes = 0, start = 0, width = 8;
  bool has_table = false, psf2 = false;
  if (b.size() >= 4 && b[0] == 0x36 && b[1] == 0x04) {
    glyph_count = (b[2] & 0x01) ? 512 : 256;
    has_table = (b[2] & 0x06) != 0;
    glyph_bytes = b[3];
    font.height = b[3];
    start = 4;
  } else if (b.size() >= 32 && le32(b, 0) == 0x864AB572) {
    psf2 = true;
    start = le32(b, 8);
    has_table = le32(b, 12) & 1;
    glyph_count = le32(b, 16);
    glyph_bytes = le32(b, 20);
    font.height = static_cast<int>(le32(b, 24));
    width = le32(b, 28);
  } else {
    throw std::runtime_error(path + ": not a PSF font");
  }
  if (width != 8) throw std::runtime_error(path + ": not 8 pixels wide");
  if (!has_table) throw std::runtime_error(path + ": no Unicode table");
  size_t at = start + glyph_count * glyph_bytes;
  for (size_t g = 0; g < glyph_count && at < b.size(); ++g) {
    std::vector<uint8_t> rows(b.begin() + static_cast<long>(start + g * glyph_bytes),
                              b.begin() + static_cast<long>(start + (g + 1) * glyph_bytes));
    font.rows.push_back(rows);
    bool in_sequence = false;  // sequences of combined characters are skipped
    if (psf2) {
      while (at < b.size() && b[at] != 0xFF) {
        // clang-format off
        if (b[at] == 0xFE) { in_sequence = true; ++at; continue; }
        // clang-format on
        char32_t cp = utf8_at(b, at);
        if (!in_sequence) font.glyphs.emplace(cp, g);
      }
      ++at;
    } else {
      while (at + 1 < b.size()) {
        uint16_t u = static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
        at += 2;
        if (u == 0xFFFF) break;
        if (u == 0xFFFE) {
          in_sequence = true;
          continue;
        }
        if (!in_sequence) font.glyphs.emplace(u, g);
      }
    }
  }
  return font;
}

std::array<char32_t, 256> read_cp437_table(const std::string& path) {
  std::ifstream in(path);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::array<char32_t, 256> table{};
  size_t n = 0;
  for (size_t i = 0; i + 1 < text.size() && n < 256; ++i) {
    // clang-format off
    if (text[i] == '/' && text[i + 1] == '/') { i = text.find('\n', i); if (i == std::string::npos) break; continue; }
    // clang-format on
    if (text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
      size_t len = 0;
      table[n++] = static_cast<char32_t>(std::stoul(text.substr(i + 2), &len, 16));
      i += 1 + len;
    }
  }
  if (n != 256) throw std::runtime_error(path + ": expected 256 entries");
  return table;
}

// Text art: "code HEX HEIGHT" then HEIGHT lines of 8 characters, '#' set, '.' clear.
std::map<std::pair<int, int>, std::vector<uint8_t>> read_extra(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::map<std::pair<int, int>, std::vector<uint8_t>> extra;
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("code ", 0) != 0) continue;
    std::istringstream head(line.substr(5));
    int code = 0, height = 0;
    head >> std::hex >> code >> std::dec >> height;
    std::vector<uint8_t> rows;
    for (int r = 0; r < height && std::getline(in, line); ++r) {
      uint8_t bits = 0;
      for (int x = 0; x < 8 && x < static_cast<int>(line.size()); ++x)
        if (line[static_cast<size_t>(x)] == '#') bits = static_cast<uint8_t>(bits | (0x80 >> x));
      rows.push_back(bits);
    }
    if (static_cast<int>(rows.size()) != height) throw std::runtime_error(path + ": short glyph");
    extra[{code, height}] = rows;
  }
  return extra;
}

// The glyph of a character in a font, unless the font shows it with the glyph of another code
// page 437 character (a stand-in, such as a single line for a double one).
const std::vector<uint8_t>* own_glyph(const PsfFont& f, const std::array<char32_t, 256>& table, int code) {
  auto g = f.glyphs.find(table[static_cast<size_t>(code)]);
  if (g == f.glyphs.end()) return nullptr;
  for (int other = 1; other < 255; ++other) {
    if (other == code || table[static_cast<size_t>(other)] == table[static_cast<size_t>(code)]) continue;
    auto o = f.glyphs.find(table[static_cast<size_t>(other)]);
    if (o != f.glyphs.end() && o->second == g->second) return nullptr;
  }
  return &f.rows[g->second];
}

void emit(std::ostream& out, const char* name, int height, const std::array<char32_t, 256>& table,
          const std::vector<PsfFont>& fonts, const std::map<std::pair<int, int>, std::vector<uint8_t>>& extra) {
  out << "const std::array<std::array<uint8_t, " << height << ">, 256> " << name << " = {{\n";
  for (int code = 0; code < 256; ++code) {
    std::vector<uint8_t> rows(static_cast<size_t>(height), 0);
    std::string from = "blank";
    // Code 0 and 255 stay blank; every other code takes a glyph.
    if (code != 0 && code != 255) {
      if (auto it = extra.find({code, height}); it != extra.end()) {
        rows = it->second;
        from = "font_extra.txt";
      } else {
        from.clear();
        for (const auto& f : fonts) {
          if (f.height != height) continue;
          // clang-format off
          if (const auto* g = own_glyph(f, table, code)) { rows = *g; from = f.name; break; }
          // clang-format on
        }
        if (from.empty()) {
          std::fprintf(stderr, "font_gen: no %d-pixel glyph for code 0x%02X (U+%04X)\n", height, code,
                       static_cast<unsigned>(table[static_cast<size_t>(code)]));
          missing = true;
        }
      }
    }
    out << "    {{";
    for (int r = 0; r < height; ++r) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02X", rows[static_cast<size_t>(r)]);
      out << (r ? ", " : "") << hex;
    }
    char note[64];
    std::snprintf(note, sizeof note, "}},  // 0x%02X U+%04X ", code,
                  static_cast<unsigned>(table[static_cast<size_t>(code)]));
    out << note << from << "\n";
  }
  out << "}};\n\n";
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc < 4)
      throw std::runtime_error("usage: font_gen OUT.cpp CP437_TABLE.inc EXTRA.txt --16 FONT... --8 FONT...");
    const auto table = read_cp437_table(argv[2]);
    const auto extra = read_extra(argv[3]);
    std::vector<PsfFont> fonts;
    for (int i = 4; i < argc; ++i) {
      std::string a = argv[i];
      if (a.rfind("--", 0) == 0) continue;
      fonts.push_back(load_psf(a));
    }
    std::ofstream out(argv[1]);
    out << "// Generated by font_gen from console fonts; do not edit.\n"
           "#include \"platform/screen/font.h\"\n\nnamespace vpc {\n\n";
    emit(out, "kFont8x16", 16, table, fonts, extra);
    emit(out, "kFont8x8", 8, table, fonts, extra);
    out << "}  // namespace vpc\n";
    return out && !missing ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "font_gen: " << e.what() << "\n";
    return 1;
  }
}
