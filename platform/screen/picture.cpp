/*
 * Packs rectangles of colour numbers into blocks of 16-bit words, reads them back, and wraps plain
 * bytes in memory-image files. A block starts with its row width in bits and its height, two bytes
 * each; the pixel rows follow, each split into its planes one after another. Encoding and reading
 * find their rows with the same offset formula, so a layout change belongs there. Reads beyond a
 * block's words give zero, while a file too short for its header or stated length is refused.
 */
#include "platform/screen/picture.h"

#include <algorithm>
#include <cstring>

#include "platform/machine/error.h"
#include "platform/screen/pixel_bytes.h"

namespace vpc {
namespace {

constexpr uint8_t kMark = 0xFD;
// The mark, then segment, offset and data length as 16-bit numbers: 1 + 2 + 2 + 2.
constexpr std::size_t kHeaderBytes = 7;

void put_u16(std::vector<uint8_t>& out, uint16_t value) {
  out.push_back(static_cast<uint8_t>(value & 0xFF));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

uint16_t get_u16(std::span<const uint8_t> bytes, std::size_t at) {
  return static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// Offset of the first byte of plane `plane` of pixel row `y`, counted from the block's start.
std::size_t plane_row_start(BlockFormat format, int width, int y, int plane) {
  // The 4 skips the block's header. With 4 planes of 2 bytes a row, plane 1 of row 3 starts at 4 +
  // (3 * 4 + 1) * 2 = 30.
  const auto r = static_cast<std::size_t>(format.plane_row_bytes(width));
  return 4 +
         (static_cast<std::size_t>(y) * static_cast<std::size_t>(format.planes) + static_cast<std::size_t>(plane)) * r;
}

// The data of a memory-image file, as long as its header says.
std::span<const uint8_t> data_in(std::span<const uint8_t> file) {
  // The size is tested first, so neither the mark nor the length field is read beyond the end.
  if (file.size() < kHeaderBytes || file[0] != kMark) fail(msg::kBadFileMode);
  const std::size_t length = get_u16(file, 5);
  // Bytes after the stated length are accepted and left out of the result.
  if (file.size() < kHeaderBytes + length) fail(msg::kBadFileMode);
  return file.subspan(kHeaderBytes, length);
}

}  // namespace

std::vector<uint16_t> encode_block(int width, int height, int bits_per_pixel, const uint8_t* colours) {
  return encode_block(width, height, BlockFormat::from_bits(bits_per_pixel), colours);
}

std::vector<uint16_t> encode_block(int width, int height, BlockFormat format, const uint8_t* colours) {
  std::vector<uint16_t> words(block_words(width, height, format));
  encode_block_into(width, height, format, colours, static_cast<std::size_t>(width), words);
  return words;
}

std::size_t block_words(int width, int height, BlockFormat format) {
  // An odd byte count is rounded up to a whole word: 7 bytes take 4 words.
  return (format.block_bytes(width, height) + 1) / 2;
}

// The stride is the distance in pixels between row starts, so a block can be cut from a wider
// picture. The output must hold at least block_words words; those beyond stay untouched.
void encode_block_into(int width, int height, BlockFormat format, const uint8_t* colours, std::size_t stride,
                       std::span<uint16_t> out) {
  const std::span<uint16_t> words = out.first(block_words(width, height, format));
  // The padding byte of an odd-sized block is not written below, so it gets its zero here.
  std::fill(words.begin(), words.end(), uint16_t{0});
  // The words' bytes in memory are the block's bytes in order (a little-endian host).
  auto* bytes = reinterpret_cast<uint8_t*>(words.data());
  // The header keeps bits, not pixels: 20 pixels of 4 bits are stored as 80, and block_width
  // divides again.
  const auto row_bits = static_cast<uint16_t>(width * format.bits_per_pixel);
  bytes[0] = static_cast<uint8_t>(row_bits & 0xFF);
  bytes[1] = static_cast<uint8_t>(row_bits >> 8);
  bytes[2] = static_cast<uint8_t>(height & 0xFF);
  bytes[3] = static_cast<uint8_t>((height >> 8) & 0xFF);
  const auto w = static_cast<std::size_t>(width);
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = colours + static_cast<std::size_t>(y) * stride;
    if (format.bits_per_pixel == 8) {
      std::copy_n(row, w, bytes + plane_row_start(format, width, y, 0));
      continue;
    }
    // Eight pixels at a time: bit p of each colour into plane p's byte.
    uint8_t* plane = bytes + plane_row_start(format, width, y, 0);
    const auto r = static_cast<std::size_t>(format.plane_row_bytes(width));
    for (std::size_t x = 0; x < w; x += 8) {
      // The second argument is the number of pixels left in the row: at width 12 the second group
      // has only 4.
      const uint64_t eight = load_some_pixels(row + x, w - x);
      for (int p = 0; p < format.planes; ++p) plane[static_cast<std::size_t>(p) * r + x / 8] = gather_bits(eight, p);
    }
  }
}

uint8_t block_byte(std::span<const uint16_t> words, std::size_t index) {
  const std::size_t w = index / 2;
  // A block shorter than its header claims reads as zeros here, which block_pixel and
  // block_row_bytes rely on.
  if (w >= words.size()) return 0;
  return static_cast<uint8_t>(index % 2 == 0 ? words[w] & 0xFF : words[w] >> 8);
}

int block_width(std::span<const uint16_t> words, BlockFormat format) {
  return words.empty() ? 0 : words[0] / format.bits_per_pixel;
}

int block_height(std::span<const uint16_t> words) { return words.size() < 2 ? 0 : words[1]; }

int block_pixel(std::span<const uint16_t> words, BlockFormat format, int x, int y) {
  const int width = block_width(words, format);
  if (format.bits_per_pixel == 8)
    return block_byte(words, plane_row_start(format, width, y, 0) + static_cast<std::size_t>(x));
  int colour = 0;
  // The leftmost pixel is the top bit: x = 10 looks at mask 0x20 in byte 1 of each plane row. Bits
  // set in planes 0 and 2 make colour 5.
  const auto bit = static_cast<uint8_t>(0x80 >> (x % 8));
  for (int p = 0; p < format.planes; ++p) {
    if (block_byte(words, plane_row_start(format, width, y, p) + static_cast<std::size_t>(x / 8)) & bit)
      colour |= 1 << p;
  }
  return colour;
}

// Gives one row with all its planes, without copying when the words hold it whole. Otherwise the
// row is built in the spare buffer, which must have room for all planes of a row. The pointer is
// therefore good only as long as both the words and the spare buffer live unchanged.
const uint8_t* block_row_bytes(std::span<const uint16_t> words, BlockFormat format, int y, uint8_t* spare) {
  const int width = block_width(words, format);
  const std::size_t row_bytes =
      static_cast<std::size_t>(format.plane_row_bytes(width)) * static_cast<std::size_t>(format.planes);
  const std::size_t start = plane_row_start(format, width, y, 0);
  // The words' bytes in memory are the block's bytes in order (a little-endian host).
  if (start + row_bytes <= words.size() * 2) return reinterpret_cast<const uint8_t*>(words.data()) + start;
  for (std::size_t i = 0; i < row_bytes; ++i) spare[i] = block_byte(words, start + i);
  return spare;
}

std::vector<uint16_t> words_from_bytes(std::span<const uint8_t> bytes) {
  std::vector<uint16_t> words((bytes.size() + 1) / 2, 0);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Bytes 1, 2, 3 become the words 0x0201 and 0x0003.
    words[i / 2] = static_cast<uint16_t>(words[i / 2] | (bytes[i] << (i % 2 == 0 ? 0 : 8)));
  }
  return words;
}

std::vector<uint8_t> bytes_from_words(std::span<const uint16_t> words, std::size_t byte_count) {
  std::vector<uint8_t> bytes(byte_count);
  // A count beyond the words is filled up with zeros.
  for (std::size_t i = 0; i < byte_count; ++i) bytes[i] = block_byte(words, i);
  return bytes;
}

std::vector<uint8_t> memory_image_file(std::span<const uint8_t> data, uint16_t segment, uint16_t offset) {
  // The length field has 16 bits, so 65535 bytes are the most a file can describe.
  if (data.size() > 0xFFFF) fail(msg::kIllegalFunctionCall);
  std::vector<uint8_t> file;
  file.reserve(kHeaderBytes + data.size());
  file.push_back(kMark);
  put_u16(file, segment);
  put_u16(file, offset);
  put_u16(file, static_cast<uint16_t>(data.size()));
  file.insert(file.end(), data.begin(), data.end());
  return file;
}

std::vector<uint8_t> memory_image_data(std::span<const uint8_t> file) {
  const auto data = data_in(file);
  return {data.begin(), data.end()};
}

void load_memory_image(std::span<const uint8_t> file, std::span<uint16_t> buffer) {
  const auto all = data_in(file);
  // The shorter of data and buffer decides; what the data does not reach in the buffer keeps its
  // old contents.
  const auto data = all.first(std::min(all.size(), buffer.size() * 2));
  // Whole words low byte first; an odd last byte takes the low half of its word alone.
  const std::size_t whole = data.size() / 2;
  std::memcpy(buffer.data(), data.data(), whole * 2);  // a little-endian host: the bytes as they are
  // An odd count is below the buffer's even byte size, so this word exists. With 5 bytes, words 0
  // and 1 are replaced and word 2 keeps its high half.
  if (data.size() % 2 != 0) buffer[whole] = static_cast<uint16_t>((buffer[whole] & 0xFF00) | data.back());
}

}  // namespace vpc
