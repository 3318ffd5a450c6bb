// The window's icon drawn from a picture file: the drawn part enlarged as it shows on the screen,
// the ground around it transparent.
#include "platform/screen/window_icon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/screen/picture.h"

namespace vpc {
namespace {

// A ring of colour 1 with black inside, on a black ground: 8x5 pixels, drawn part 4x3.
std::vector<uint8_t> ring_picture() {
  const std::string rows =
      "........"
      "..1111.."
      "..1..1.."
      "..1111.."
      "........";
  std::vector<uint8_t> colours;
  for (char c : rows) colours.push_back(c == '1' ? 1 : 0);
  const std::vector<uint16_t> words = encode_block(8, 5, BlockFormat::sixteen_colours(), colours.data());
  return memory_image_file(bytes_from_words(words, words.size() * 2));
}

struct Box {
  int x0 = kIconSide, y0 = kIconSide, x1 = -1, y1 = -1;
};

Box opaque_box(const Icon& icon) {
  Box b;
  for (int y = 0; y < icon.height; ++y)
    for (int x = 0; x < icon.width; ++x)
      if (icon.argb[static_cast<size_t>(y * icon.width + x)] >> 24) {
        b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y), b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
      }
  return b;
}

TEST(WindowIcon, TheDrawnPartFillsTheSquareInWholeStepsAsTheScreenShowsIt) {
  struct Case {
    Mode mode;
    int across, down;  // the steps of one picture pixel
  };
  // 640 pixels across show 2.4 times taller than wide, 320 across 1.2 times.
  for (const Case c : {Case{Mode::Ega640, 8, 19}, Case{Mode::Ega320, 16, 19}}) {
    const auto icon = icon_from_picture(ring_picture(), c.mode);
    ASSERT_TRUE(icon);
    ASSERT_EQ(icon->width, kIconSide);
    ASSERT_EQ(icon->height, kIconSide);
    const Box b = opaque_box(*icon);
    EXPECT_EQ(b.x1 - b.x0 + 1, 4 * c.across);
    EXPECT_EQ(b.y1 - b.y0 + 1, 3 * c.down);
    EXPECT_EQ(b.x0, (kIconSide - 4 * c.across) / 2);
    EXPECT_EQ(b.y0, (kIconSide - 3 * c.down) / 2);
    auto at = [&](int px, int py) {  // the middle of a picture pixel of the drawn part
      const int x = b.x0 + px * c.across + c.across / 2, y = b.y0 + py * c.down + c.down / 2;
      return icon->argb[static_cast<size_t>(y * kIconSide + x)];
    };
    EXPECT_EQ(at(0, 0), 0xFF0000AAu);  // colour 1, blue
    EXPECT_EQ(at(1, 1), 0xFF000000u);  // black inside the ring stays
    EXPECT_EQ(icon->argb[0], 0u);      // the ground is transparent
  }
}

TEST(WindowIcon, NoIconFromWhatIsNoPictureOrShowsNothing) {
  std::vector<uint8_t> black(8 * 5, 0);
  const std::vector<uint16_t> words = encode_block(8, 5, BlockFormat::sixteen_colours(), black.data());
  const std::vector<std::vector<uint8_t>> files = {
      memory_image_file(bytes_from_words(words, words.size() * 2)),  // all ground
      {},                                                            // empty
      {'G', 'I', 'F', '8', '9', 'a', 0, 0},                          // another format
      {0xFD, 0, 0, 0, 0, 200, 0, 1, 2},                              // shorter than it says
  };
  for (const auto& file : files) EXPECT_FALSE(icon_from_picture(file, Mode::Ega640)) << file.size();
}

}  // namespace
}  // namespace vpc
