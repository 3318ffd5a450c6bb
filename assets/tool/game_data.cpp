/*
 * Turns board text into rows, rows into map pixels, and finished pixels into the bytes of a
 * picture file. Both map functions start from a blank canvas and share draw_map, which takes each
 * cell's colour from map_colour, so a colour changed there changes both maps. Block pictures
 * bypass Picture and go from text lines straight to bytes.
 */
#include "assets/tool/game_data.h"

#include <stdexcept>

#include "platform/screen/picture.h"

namespace assets {

std::vector<std::string> board_rows(const std::string& file_text) {
  std::vector<std::string> rows;
  std::string line;
  for (char ch : file_text) {
    if (ch == '\n') {
      rows.push_back(line);
      line.clear();
    } else if (ch != '\r') {
      line += ch;
    }
  }
  // A last line without a line feed still counts, while a closing line feed adds no empty row.
  // Blank lines inside the text stay as empty rows, so row numbers hold.
  if (!line.empty()) rows.push_back(line);
  return rows;
}

std::vector<uint8_t> picture_file(const Picture& picture) {
  const int bits = picture.colours == 256 ? 8 : 1;
  const auto words = vpc::encode_block(picture.width, picture.height, bits, picture.pixels.data());
  const auto format = vpc::BlockFormat::from_bits(bits);
  const auto bytes = vpc::bytes_from_words(words, format.block_bytes(picture.width, picture.height));
  return vpc::memory_image_file(bytes);
}

int map_colour(char code) {
  switch (code) {
    case ' ': return 0;
    case '1':
    case 'A':
    case 'B': return 7;
    case 'G': return 12;
    case 'F': return 11;
    case 'U': return 10;
    // clang-format off
    case 'T': case 't': return 13;
    case 'D': case 'L': case 'X': case 'Y': return 6;
    case 'E': case 'S': case 'R': case 'P': case 'I': case 'C': case 'Z': case 'W': return 8;
    // clang-format on
    case '6': return 15;
    case '/':
    case '&': return 8;
    default: return 2;  // items
  }
}

namespace {

Picture blank(int w, int h) {
  Picture p;
  p.width = w;
  p.height = h;
  p.pixels.assign(static_cast<std::size_t>(w * h), 0);
  return p;
}

// Pixels outside the picture are dropped, so on the 338-pixel overview map column index 168 fills
// x 336 and 337 and later columns vanish.
void set(Picture& p, int x, int y, int c) {
  if (x >= 0 && y >= 0 && x < p.width && y < p.height)
    p.pixels[static_cast<std::size_t>(y * p.width + x)] = static_cast<uint8_t>(c);
}

void draw_map(Picture& p, const std::vector<std::string>& rows, int x0, int y0) {
  for (int r = 0; r < kBoardRows && r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < kBoardColumns && c < static_cast<int>(rows[r].size()); ++c) {
      const int colour = map_colour(rows[r][c]);
      set(p, x0 + 2 * c, y0 + r, colour);
      set(p, x0 + 2 * c + 1, y0 + r, colour);
    }
}

}  // namespace

Picture overview_picture(const std::vector<std::string>& rows) {
  Picture p = blank(338, 42);
  draw_map(p, rows, 0, 0);
  return p;
}

Picture legend_picture(const std::vector<std::string>& rows) {
  // The board takes 2 * 196 = 392 by 33 pixels; drawn at (4, 3) it ends at x 395 and y 35, inside
  // the frame.
  Picture p = blank(400, 40);
  for (int x = 0; x < 400; ++x) {
    set(p, x, 0, 11);
    set(p, x, 39, 1);
  }
  for (int y = 0; y < 40; ++y) {
    set(p, 0, y, 11);
    set(p, 399, y, 1);
  }
  // The map goes first, or it would paint over the start mark.
  draw_map(p, rows, 4, 3);
  set(p, 4 + 2 * 2, 3 + 1, 14);  // the start, cell (3, 2)
  set(p, 4 + 2 * 2 + 1, 3 + 1, 14);
  return p;
}

std::vector<uint8_t> block_picture_file(const std::vector<std::string>& lines) {
  std::vector<uint8_t> out;
  auto record = [&out](const std::string& body) {
    if (body.size() != 40) throw std::runtime_error("a block picture row must have 40 blocks");
    out.insert(out.end(), body.begin(), body.end());
    out.push_back('\n');
  };
  record(std::string(40, '0'));
  record(std::string(40, '0'));
  for (const auto& l : lines) record(l);
  return out;
}

}  // namespace assets
