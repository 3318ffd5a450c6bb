/*
 * Turns a picture file of a 16-colour block into a square ARGB icon. load_icon() reads the file
 * and hands its bytes to icon_from_picture(), which decodes them to colour numbers, finds the box
 * around the drawn pixels and chooses whole enlargement steps. ground_of() then marks the outer
 * black, and the rest of the box is painted centred through the mode's default palette. A file
 * that cannot be read or decoded, and a picture that is blank or too large, give nullopt.
 */
#include "platform/screen/window_icon.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "platform/files/filesystem.h"
#include "platform/screen/palette.h"
#include "platform/screen/picture.h"

namespace vpc {
namespace {

// How many times taller than wide a pixel of the mode stands on a 4:3 screen of 200 lines.
double pixel_height(Mode mode) {
  // A width of 320 gives 3 * 320 / 800 = 1.2, and 640 gives 2.4.
  const int width = mode == Mode::Ega320 || mode == Mode::Vga320 ? 320 : 640;
  return 3.0 * width / (4.0 * 200.0);
}

struct Box {
  int x0, y0, x1, y1;  // inclusive
  int w() const { return x1 - x0 + 1; }
  int h() const { return y1 - y0 + 1; }
};

// Which pixels of the box are ground: black and joined to the box's edge through black.
std::vector<bool> ground_of(const std::vector<int>& colours, int width, const Box& box) {
  std::vector<bool> ground(static_cast<size_t>(box.w() * box.h()), false);
  std::vector<std::pair<int, int>> todo;
  auto visit = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= box.w() || y >= box.h()) return;
    // The ground is indexed within the box, the colours within the whole picture, hence the two
    // different offsets.
    const size_t at = static_cast<size_t>(y * box.w() + x);
    if (ground[at] || colours[static_cast<size_t>((box.y0 + y) * width + box.x0 + x)] != 0) return;
    // Marking a pixel as it is queued keeps it from being queued twice, which is what ends the
    // fill.
    ground[at] = true;
    todo.emplace_back(x, y);
  };
  for (int x = 0; x < box.w(); ++x) visit(x, 0), visit(x, box.h() - 1);
  for (int y = 0; y < box.h(); ++y) visit(0, y), visit(box.w() - 1, y);
  while (!todo.empty()) {
    const auto [x, y] = todo.back();
    todo.pop_back();
    visit(x + 1, y), visit(x - 1, y), visit(x, y + 1), visit(x, y - 1);
  }
  return ground;
}

}  // namespace

std::optional<Icon> icon_from_picture(std::span<const uint8_t> file, Mode mode) {
  std::vector<uint16_t> words;
  try {
    const std::vector<uint8_t> data = memory_image_data(file);
    words = words_from_bytes(data);
  } catch (const std::exception&) { return std::nullopt; }
  const BlockFormat format = BlockFormat::sixteen_colours();
  const int width = block_width(words, format), height = block_height(words);
  // The picture may be larger than the icon, up to 512 a side, since only its drawn box has to
  // fit. The bound also keeps the products below well within int.
  if (width <= 0 || height <= 0 || width > kIconSide * 8 || height > kIconSide * 8) return std::nullopt;
  std::vector<int> colours(static_cast<size_t>(width * height));
  // The box starts inside out, so the first drawn pixel sets all four edges, and x1 still at -1
  // means that nothing was drawn.
  Box box{width, height, -1, -1};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int c = block_pixel(words, format, x, y);
      colours[static_cast<size_t>(y * width + x)] = c;
      if (c != 0) box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x), std::max(box.y1, y)};
    }
  if (box.x1 < 0) return std::nullopt;

  // Whole steps across, and as many down as keep the picture's proportions on the screen.
  const double tall = pixel_height(mode);
  // A box of 20 by 16 with tall = 1.2 starts at 64 / 20 = 3 across and lround(3.6) = 4 down; 16 *
  // 4 = 64 fits. With 17 rows, 68 does not, so it falls to 2 across and 2 down. A box wider than
  // the icon gives 0.
  int across = kIconSide / box.w();
  auto down = [&](int a) { return std::max(1, static_cast<int>(std::lround(a * tall))); };
  while (across > 0 && box.h() * down(across) > kIconSide) --across;
  if (across == 0) return std::nullopt;
  const int step_down = down(across);

  const std::vector<bool> ground = ground_of(colours, width, box);
  const std::array<Rgb, 256> palette = default_palette(mode);
  Icon icon{kIconSide, kIconSide, std::vector<uint32_t>(static_cast<size_t>(kIconSide * kIconSide), 0)};
  const int left = (kIconSide - box.w() * across) / 2, top = (kIconSide - box.h() * step_down) / 2;
  for (int y = 0; y < box.h() * step_down; ++y)
    for (int x = 0; x < box.w() * across; ++x) {
      const int px = x / across, py = y / step_down;
      // Skipped pixels keep the initial 0, fully transparent, while black inside the figure gets
      // the opaque alpha below.
      if (ground[static_cast<size_t>(py * box.w() + px)]) continue;
      const Rgb c = palette[static_cast<size_t>(colours[static_cast<size_t>((box.y0 + py) * width + box.x0 + px)])];
      icon.argb[static_cast<size_t>((top + y) * kIconSide + left + x)] =
          0xFF000000u | uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | uint32_t{c.b};
    }
  return icon;
}

std::optional<Icon> load_icon(std::string_view cp437_name, Mode mode) {
  try {
    return icon_from_picture(read_file_start(cp437_name, kMemoryImageMaxFileBytes), mode);
  } catch (const std::exception&) { return std::nullopt; }
}

}  // namespace vpc
