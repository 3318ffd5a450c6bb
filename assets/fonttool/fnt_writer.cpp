#include "assets/fonttool/fnt_writer.h"

#include <algorithm>
#include <stdexcept>

namespace fonttool {
namespace {

constexpr std::size_t kHeaderSize = 118;  // the header of version 2.0
constexpr int kResolution = 96;

class Bytes {
 public:
  std::vector<uint8_t> data;

  void byte(int value) { data.push_back(static_cast<uint8_t>(value & 0xFF)); }
  void word(int value) {
    byte(value);
    byte(value >> 8);
  }
  void dword(long value) {
    word(static_cast<int>(value & 0xFFFF));
    word(static_cast<int>((value >> 16) & 0xFFFF));
  }
  void text(const std::string& s, std::size_t field) {  // NUL-padded field
    for (std::size_t i = 0; i < field; ++i) byte(i < s.size() ? static_cast<unsigned char>(s[i]) : 0);
  }
  void pascal(const std::string& s) {  // length byte, then the characters
    byte(static_cast<int>(s.size()));
    for (char c : s) byte(static_cast<unsigned char>(c));
  }
  void put_word(std::size_t at, int value) {
    data[at] = static_cast<uint8_t>(value & 0xFF);
    data[at + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
  }
  void pad_to(std::size_t alignment) {
    while (data.size() % alignment != 0) byte(0);
  }
};

// Column-major bitmap of one glyph: one band of H bytes per 8 pixel columns.
void append_bitmap(Bytes& out, const Glyph& glyph, int height) {
  const int bands = (glyph.width + 7) / 8;
  for (int band = 0; band < bands; ++band)
    for (int y = 0; y < height; ++y) {
      int bits = 0;
      for (int b = 0; b < 8; ++b) {
        const int x = band * 8 + b;
        if (x < glyph.width && glyph.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]) bits |= 0x80 >> b;
      }
      out.byte(bits);
    }
}

int average_width(const RasterFont& font) {
  const int x = 'x' - font.first_char;
  if (x >= 0 && x < static_cast<int>(font.glyphs.size())) return font.glyphs[static_cast<std::size_t>(x)].width;
  return font.glyphs.empty() ? 0 : font.glyphs.front().width;
}

}  // namespace

std::vector<uint8_t> fnt_bytes(const RasterFont& font) {
  if (font.glyphs.empty() || font.first_char + static_cast<int>(font.glyphs.size()) > 256)
    throw std::invalid_argument("a font needs glyphs for codes within 0..255");
  const int last_char = font.first_char + static_cast<int>(font.glyphs.size()) - 1;
  int max_width = 0;
  for (const Glyph& g : font.glyphs) max_width = std::max(max_width, g.width);
  const int avg_width = average_width(font);

  // The table has one entry more than the glyphs: a blank cell of the average width.
  std::vector<Glyph> cells = font.glyphs;
  Glyph sentinel;
  sentinel.width = avg_width;
  sentinel.rows.assign(static_cast<std::size_t>(font.height), std::vector<bool>(static_cast<std::size_t>(avg_width)));
  cells.push_back(sentinel);

  const std::size_t table_size = 4 * cells.size();
  const std::size_t bits_offset = kHeaderSize + table_size;
  Bytes bitmaps;
  std::vector<std::size_t> glyph_offsets;
  for (const Glyph& g : cells) {
    glyph_offsets.push_back(bits_offset + bitmaps.data.size());
    append_bitmap(bitmaps, g, font.height);
  }
  const std::size_t face_offset = bits_offset + bitmaps.data.size();
  const std::size_t total = face_offset + font.face_name.size() + 1;
  if (total > 0xFFFF) throw std::invalid_argument("a font of version 2.0 is limited to 64 KiB");

  Bytes out;
  out.word(0x0200);                     // version
  out.dword(static_cast<long>(total));  // size
  out.text(font.copyright, 60);
  out.word(0);  // raster font
  out.word(font.points);
  out.word(kResolution);  // vertical resolution
  out.word(kResolution);  // horizontal resolution
  out.word(font.ascent);
  out.word(0);    // internal leading
  out.word(0);    // external leading
  out.byte(0);    // italic
  out.byte(0);    // underline
  out.byte(0);    // strike-out
  out.word(400);  // weight: normal
  out.byte(font.charset);
  out.word(font.proportional ? 0 : max_width);  // pixel width, 0 for proportional fonts
  out.word(font.height);
  out.byte((font.proportional ? 1 : 0) | 0x20);  // variable-pitch bit, family: swiss
  out.word(avg_width);
  out.word(max_width);
  out.byte(font.first_char);
  out.byte(last_char);
  out.byte(font.default_char - font.first_char);
  out.byte(' ' - font.first_char);  // break character
  int width_bytes = 0;
  for (const Glyph& g : cells) width_bytes += (g.width + 7) / 8;
  out.word(width_bytes + (width_bytes & 1));
  out.dword(0);  // no device name
  out.dword(static_cast<long>(face_offset));
  out.dword(0);  // bits pointer, set when loaded
  out.dword(static_cast<long>(bits_offset));
  out.byte(0);  // reserved
  for (std::size_t i = 0; i < cells.size(); ++i) {
    out.word(cells[i].width);
    out.word(static_cast<int>(glyph_offsets[i]));
  }
  out.data.insert(out.data.end(), bitmaps.data.begin(), bitmaps.data.end());
  out.text(font.face_name, font.face_name.size() + 1);
  return out.data;
}

namespace {

// The stub run when the file is started under DOS: prints a line and ends.
const uint8_t kDosStub[] = {0x0E, 0x1F, 0xBA, 0x0E, 0x00, 0xB4, 0x09, 0xCD, 0x21, 0xB8, 0x01, 0x4C, 0xCD, 0x21};
const char kDosStubText[] = "This program cannot be run in DOS mode.\r\r\n$";

constexpr int kAlignShift = 4;  // resources start on 16-byte boundaries
constexpr std::size_t kNeOffset = 0x80;

}  // namespace

std::vector<uint8_t> fon_bytes(const std::vector<RasterFont>& fonts, const std::string& module_name,
                               const std::string& description) {
  std::vector<std::vector<uint8_t>> resources;
  for (const RasterFont& f : fonts) resources.push_back(fnt_bytes(f));

  // Font directory: the count, then per font its ordinal, its header and (empty) device and face names.
  Bytes directory;
  directory.word(static_cast<int>(fonts.size()));
  for (std::size_t i = 0; i < fonts.size(); ++i) {
    directory.word(static_cast<int>(i + 1));
    directory.data.insert(directory.data.end(), resources[i].begin(), resources[i].begin() + 113);
    directory.byte(0);
    directory.text(fonts[i].face_name, fonts[i].face_name.size() + 1);
  }

  // Tables after the NE header, offsets relative to it.
  Bytes tables;
  const std::size_t resource_table = 0x40;
  tables.word(kAlignShift);
  tables.word(0x8007);  // font directory
  tables.word(1);
  tables.dword(0);
  const std::size_t directory_entry = tables.data.size();
  tables.word(0);
  tables.word(0);
  tables.word(0x0C50);  // moveable, preload
  const std::size_t directory_name_ref = tables.data.size();
  tables.word(0);  // name offset, set below
  tables.dword(0);
  tables.word(0x8008);  // fonts
  tables.word(static_cast<int>(fonts.size()));
  tables.dword(0);
  std::vector<std::size_t> font_entries;
  for (std::size_t i = 0; i < fonts.size(); ++i) {
    font_entries.push_back(tables.data.size());
    tables.word(0);
    tables.word(0);
    tables.word(0x1C30);  // moveable, pure, discardable
    tables.word(static_cast<int>(0x8000 | (i + 1)));
    tables.dword(0);
  }
  tables.word(0);  // end of the types
  tables.put_word(directory_name_ref, static_cast<int>(tables.data.size()));
  tables.pascal("FONTDIR");
  tables.byte(0);  // end of the names

  const std::size_t resident_names = resource_table + tables.data.size();
  tables.pascal(module_name);
  tables.word(0);
  tables.byte(0);
  const std::size_t module_references = resource_table + tables.data.size();
  const std::size_t imported_names = module_references;
  tables.byte(0);
  const std::size_t entry_table = resource_table + tables.data.size();
  tables.byte(0);
  tables.byte(0);
  const std::size_t entry_table_length = 2;
  const std::size_t nonresident_names = kNeOffset + resource_table + tables.data.size();
  Bytes nonresident;
  nonresident.pascal(description);
  nonresident.word(0);
  nonresident.byte(0);
  tables.data.insert(tables.data.end(), nonresident.data.begin(), nonresident.data.end());

  // The file: DOS header and stub, NE header, tables, then the resources on aligned offsets.
  Bytes file;
  file.word(0x5A4D);  // "MZ"
  file.data.resize(0x3C, 0);
  file.dword(static_cast<long>(kNeOffset));
  file.data.insert(file.data.end(), std::begin(kDosStub), std::end(kDosStub));
  for (const char* c = kDosStubText; *c != 0; ++c) file.byte(*c);
  file.data.resize(kNeOffset, 0);
  // The DOS header's sizes: bytes in the last page, pages, header paragraphs, memory, stack.
  const int image = static_cast<int>(kNeOffset);
  file.put_word(2, image % 512);
  file.put_word(4, (image + 511) / 512);
  file.put_word(8, 4);
  file.put_word(0x0C, 0xFFFF);
  file.put_word(0x10, 0xB8);
  file.put_word(0x18, 0x40);

  const std::size_t ne = file.data.size();
  file.word(0x454E);  // "NE"
  file.byte(5);       // linker version
  file.byte(10);
  file.word(static_cast<int>(entry_table));
  file.word(static_cast<int>(entry_table_length));
  file.dword(0);      // checksum
  file.word(0x8000);  // a library module
  file.word(0);       // automatic data segment
  file.word(0);       // heap
  file.word(0);       // stack
  file.dword(0);      // CS:IP
  file.dword(0);      // SS:SP
  file.word(0);       // segments
  file.word(0);       // module references
  file.word(static_cast<int>(nonresident.data.size()));
  file.word(static_cast<int>(resource_table));  // segment table (empty)
  file.word(static_cast<int>(resource_table));
  file.word(static_cast<int>(resident_names));
  file.word(static_cast<int>(module_references));
  file.word(static_cast<int>(imported_names));
  file.dword(static_cast<long>(nonresident_names));
  file.word(0);  // moveable entries
  file.word(kAlignShift);
  file.word(0);  // resource segments
  file.byte(2);  // Windows
  file.byte(0);
  file.word(0);
  file.word(0);
  file.word(0);
  file.word(0x0300);  // Windows 3.0
  file.data.insert(file.data.end(), tables.data.begin(), tables.data.end());

  auto place = [&](const std::vector<uint8_t>& resource, std::size_t entry) {
    file.pad_to(1u << kAlignShift);
    const std::size_t at = file.data.size();
    file.data.insert(file.data.end(), resource.begin(), resource.end());
    file.pad_to(1u << kAlignShift);
    const std::size_t length = file.data.size() - at;
    file.put_word(ne + resource_table + entry, static_cast<int>(at >> kAlignShift));
    file.put_word(ne + resource_table + entry + 2, static_cast<int>(length >> kAlignShift));
  };
  place(directory.data, directory_entry);
  for (std::size_t i = 0; i < resources.size(); ++i) place(resources[i], font_entries[i]);
  return file.data;
}

}  // namespace fonttool
