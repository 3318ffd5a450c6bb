/*
 * Keeps the registered raster fonts in one toolbox shared by the whole program and draws CP437
 * text with them on the machine's screen. Registration reads a font file into memory and opens a
 * FreeType face for each usable font in it; loading selects some of these by number and makes one
 * current; drawing turns each character into the font's own code and plots the set bits of its
 * glyph. The order matters: loading sees only the fonts registered so far, and drawing does
 * nothing until a load has chosen a font. Fonts are only appended until a reset drops them all, so
 * their numbers stay valid in between.
 */
#include "platform/screen/rasterfont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_WINFONTS_H

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/clock/pace.h"
#include "platform/files/filesystem.h"
#include "platform/machine/error.h"
#include "platform/machine/machine.h"
#include "platform/screen/ansi_charset.h"
#include "platform/screen/cp437.h"
#include "platform/screen/screen.h"

namespace vpc {
namespace {

constexpr int kOemCharset = 255;  // fonts in the PC's own code page

// One opened face with its metrics. It does not close the face itself: copies and moved-from
// objects hold the same raw handle, and Toolbox::reset closes it once through the entry in the
// list.
struct Font {
  FT_Face face = nullptr;
  // Shared by the fonts of one file, so the bytes live until the last of them is dropped.
  std::shared_ptr<const std::vector<uint8_t>> file;  // FreeType reads the face from it
  RegisteredFont info;
  int ascent = 0;
  int charset = 0;
};

class Toolbox {
 public:
  ~Toolbox() { reset(); }

  // The order is fixed: faces are closed while their file bytes and the library still exist.
  // Clearing the list first would free memory the faces read, and closing the library first would
  // destroy the faces, leaving FT_Done_Face with dead handles.
  void reset() {
    for (Font& f : fonts) FT_Done_Face(f.face);
    fonts.clear();
    loaded.clear();
    current = -1;
    colour = 15;
    if (library != nullptr) FT_Done_FreeType(library);
    library = nullptr;
  }

  // Starts FreeType on first use. After a failure the pointer stays null, so the next call tries
  // again.
  FT_Library freetype() {
    if (library == nullptr && FT_Init_FreeType(&library) != 0) library = nullptr;
    return library;
  }

  std::vector<Font> fonts;
  std::vector<int> loaded;
  // An index into fonts, not into loaded; -1 means no current font.
  int current = -1;
  int colour = 15;

 private:
  FT_Library library = nullptr;
};

Toolbox& toolbox() {
  static Toolbox instance;
  return instance;
}

// Opens one face of the file, its charmap and its one size selected; false when FreeType refuses.
bool open_face(FT_Library library, const std::shared_ptr<const std::vector<uint8_t>>& file, long index, Font& out) {
  FT_Face face = nullptr;
  if (FT_New_Memory_Face(library, file->data(), static_cast<FT_Long>(file->size()), index, &face) != 0) return false;
  FT_WinFNT_HeaderRec header{};
  // The face must have a bitmap size, a charmap and a Windows font header, so scalable fonts are
  // turned away here. A refused face is closed at once, since only those in the toolbox's list are
  // closed later.
  if (face->num_fixed_sizes < 1 || face->num_charmaps < 1 || FT_Get_WinFNT_Header(face, &header) != 0 ||
      FT_Select_Size(face, 0) != 0 || FT_Set_Charmap(face, face->charmaps[0]) != 0) {
    FT_Done_Face(face);
    return false;
  }
  out.face = face;
  out.file = file;
  out.info.face_name = face->family_name != nullptr ? face->family_name : "";
  out.info.points = header.nominal_point_size;
  out.info.pixel_height = header.pixel_height;
  out.ascent = header.ascent;
  out.charset = header.charset;
  return true;
}

// The font's code for one CP437 character, or -1 when its character set has none.
int font_code(const Font& font, uint8_t cp437) {
  if (font.charset == kOemCharset) return cp437;
  // For example, 0x81 is u with diaeresis in CP437, U+00FC in Unicode and 0xFC in the Windows set.
  return unicode_to_windows_ansi(cp437_to_unicode(cp437));
}

// The number at the start of `text` from `at` on; moves `at` past it. -1 when there is none.
int number_at(std::string_view text, std::size_t& at) {
  if (at >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at]))) return -1;
  int value = 0;
  // The bound is tested before each digit, so the value stays below 1000000 and cannot overflow.
  // Further digits are left unread: "1234567" gives 123456 with `at` on the 7.
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && value < 100000)
    value = value * 10 + (text[at++] - '0');
  return value;
}

struct FontRequest {
  int first = -1, last = -1;  // -1: every registered font
  int points = -1;            // -1: the first loaded font
};

// Splits at commas and tests each item's first letter. "N3-n1, s12" gives first 1, last 3, points
// 12; a later valid item of the same kind replaces an earlier one.
FontRequest parse(std::string_view request) {
  FontRequest wanted;
  std::size_t start = 0;
  // With <=, an empty request or a trailing comma yields one empty item, which matches nothing;
  // start then becomes size + 1 and ends the loop.
  while (start <= request.size()) {
    std::size_t end = request.find(',', start);
    if (end == std::string_view::npos) end = request.size();
    std::string item;
    // Blanks go even from inside an item, so "n 1 - 3" reads as "n1-3".
    for (char c : request.substr(start, end - start))
      if (c != ' ') item += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::size_t at = 1;
    if (item.size() > 1 && item[0] == 'n') {
      const int a = number_at(item, at);
      int b = a;
      if (at < item.size() && item[at] == '-') {
        ++at;
        if (at < item.size() && item[at] == 'n') ++at;
        b = number_at(item, at);
      }
      // A half-written range such as "n2-" leaves b at -1, and the item is ignored.
      if (a >= 0 && b >= 0) {
        wanted.first = std::min(a, b);
        wanted.last = std::max(a, b);
      }
    } else if (item.size() > 1 && item[0] == 's') {
      wanted.points = number_at(item, at);
    }
    start = end + 1;
  }
  return wanted;
}

}  // namespace

// Raster font files hold a few fonts of some kilobytes each; a larger file is no font of ours.
constexpr std::size_t kMaxFontFileBytes = 1 << 20;

int register_fonts(std::string_view file_name) {
  Machine& machine = Machine::current();
  machine.charge(Cost::FileOpen);
  Toolbox& t = toolbox();
  if (!find_file(file_name)) return 0;
  std::shared_ptr<const std::vector<uint8_t>> file;
  try {
    // Asks for one byte over the limit, so that the size test below can tell a file that is too
    // long from one exactly at the limit.
    file = std::make_shared<const std::vector<uint8_t>>(read_file_start(file_name, kMaxFontFileBytes + 1));
  } catch (const RuntimeError&) {
    return 0;  // unreadable: nothing registered
  }
  if (file->size() > kMaxFontFileBytes) {
    std::fprintf(stderr, "vpc: %s: a raster font file of more than %zu bytes is not read\n",
                 utf8_from_cp437(file_name).c_str(), kMaxFontFileBytes);
    return 0;
  }
  machine.charge(Cost::FileByte, static_cast<int64_t>(file->size()));
  FT_Library library = t.freetype();
  if (library == nullptr) return 0;
  FT_Face probe = nullptr;
  // Face index -1 makes FreeType only examine the file, which gives the number of faces in it.
  if (FT_New_Memory_Face(library, file->data(), static_cast<FT_Long>(file->size()), -1, &probe) != 0) return 0;
  const long faces = probe->num_faces;
  FT_Done_Face(probe);
  int registered = 0;
  for (long i = 0; i < faces; ++i) {
    Font font;
    // A refused face takes no number, so registration numbers stay consecutive and may differ from
    // the face's index in the file.
    if (!open_face(library, file, i, font)) continue;
    t.fonts.push_back(std::move(font));
    ++registered;
  }
  return registered;
}

int load_font(std::string_view request) {
  Machine::current().charge(Cost::Call);
  Toolbox& t = toolbox();
  const FontRequest wanted = parse(request);
  // The old selection goes first, so a request that matches nothing leaves no current font.
  t.loaded.clear();
  t.current = -1;
  const int count = static_cast<int>(t.fonts.size());
  const int first = wanted.first < 0 ? 0 : wanted.first;
  // The upper end is cut to the fonts there are: with three registered, n1-9 loads 1 and 2, and n5
  // loads none. Without fonts it is -1 and the loop does not run.
  const int last = wanted.last < 0 ? count - 1 : std::min(wanted.last, count - 1);
  for (int n = first; n <= last; ++n) t.loaded.push_back(n);
  if (t.loaded.empty()) return 0;
  t.current = t.loaded.front();
  if (wanted.points >= 0) {
    int best = -1;
    for (int n : t.loaded) {
      const int distance = std::abs(t.fonts[static_cast<std::size_t>(n)].info.points - wanted.points);
      // The strict comparison keeps the earlier font on a tie: for s10 with sizes 8 and 12 in that
      // order, both are 2 away and 8 stays.
      if (best < 0 || distance < best) {
        best = distance;
        t.current = n;
      }
    }
  }
  return static_cast<int>(t.loaded.size());
}

void set_text_colour(int colour) {
  Machine::current().charge(Cost::Call);
  toolbox().colour = colour;
}

int draw_text(float x, float y, std::string_view cp437_text) {
  Machine& machine = Machine::current();
  Toolbox& t = toolbox();
  if (t.current < 0) {
    machine.charge(Cost::Call);
    return 0;
  }
  const Font& font = t.fonts[static_cast<std::size_t>(t.current)];
  Screen& screen = machine.screen();
  int pen = static_cast<int>(std::lround(x));
  const int top = static_cast<int>(std::lround(y));
  const int start = pen;
  std::size_t pixels = 0;
  for (char c : cp437_text) {
    const int code = font_code(font, static_cast<uint8_t>(c));
    // A character the font's set lacks shows the font's default glyph (index 0).
    const FT_UInt index = code < 0 ? 0 : FT_Get_Char_Index(font.face, static_cast<FT_ULong>(code));
    // A glyph that fails to load is skipped without moving the pen.
    if (FT_Load_Glyph(font.face, index, FT_LOAD_DEFAULT) != 0) continue;
    const FT_GlyphSlot slot = font.face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (slot->format == FT_GLYPH_FORMAT_BITMAP && bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
      // The baseline lies `ascent` pixels below `top`, and bitmap_top counts upwards from it: with
      // both at 12, bitmap row 0 falls on `top` itself.
      for (int r = 0; r < static_cast<int>(bitmap.rows); ++r) {
        // Rows are pitch bytes apart, which can be more than the width needs. Column 10 is bit 5
        // of byte 1.
        const unsigned char* row = bitmap.buffer + r * bitmap.pitch;
        for (int col = 0; col < static_cast<int>(bitmap.width); ++col)
          if ((row[col / 8] >> (7 - col % 8)) & 1)
            pixels += screen.pset(pen + slot->bitmap_left + col, top + font.ascent - slot->bitmap_top + r, t.colour);
      }
    }
    // The advance is in 64ths of a pixel: 512 moves the pen by 8.
    pen += static_cast<int>(slot->advance.x >> 6);
  }
  // Only pixels that pset reports as written are charged; the extra 1 makes blank text cost
  // something too.
  machine.charge(Cost::Pixel, static_cast<int64_t>(pixels) + 1);
  return pen - start;
}

void unregister_fonts() { toolbox().reset(); }

int registered_font_count() { return static_cast<int>(toolbox().fonts.size()); }

RegisteredFont registered_font(int number) {
  const Toolbox& t = toolbox();
  if (number < 0 || number >= static_cast<int>(t.fonts.size())) return {};
  return t.fonts[static_cast<std::size_t>(number)].info;
}

int current_font() { return toolbox().current; }

}  // namespace vpc
