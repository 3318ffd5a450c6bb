// Eight pixels of one colour byte each, handled as one 64-bit word (pixel i in byte i).
#pragma once
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace vpc {

static_assert(std::endian::native == std::endian::little, "pixel i of a word is its byte i");

// Bit 7 - i of a byte (the leftmost pixel in the most significant bit) as bit 0 of byte i.
inline constexpr std::array<uint64_t, 256> kSpreadBits = [] {
  std::array<uint64_t, 256> t{};
  for (int b = 0; b < 256; ++b)
    for (int i = 0; i < 8; ++i)
      if (b & (0x80 >> i)) t[static_cast<std::size_t>(b)] |= uint64_t{1} << (8 * i);
  return t;
}();

// The other way: bit `plane` of each of eight bytes gathered into one byte, byte 0's in bit 7.
// The product puts bit 0 of byte i (bit 8i) at bit 63 - i and nothing else in the top byte.
inline uint8_t gather_bits(uint64_t eight, int plane) {
  return static_cast<uint8_t>((((eight >> plane) & 0x0101010101010101ULL) * 0x8040201008040201ULL) >> 56);
}

inline uint64_t load_pixels(const uint8_t* at) {
  uint64_t word = 0;
  std::memcpy(&word, at, sizeof word);
  return word;
}
inline void store_pixels(uint8_t* at, uint64_t word) { std::memcpy(at, &word, sizeof word); }

// Up to eight bytes from `at` in the low bytes of a word, the rest 0.
inline uint64_t load_some_pixels(const uint8_t* at, std::size_t count) {
  if (count >= 8) return load_pixels(at);
  uint64_t word = 0;
  for (std::size_t i = 0; i < count; ++i) word |= uint64_t{at[i]} << (8 * i);
  return word;
}
// The low `count` bytes of a word (at most eight) to `at`.
inline void store_some_pixels(uint8_t* at, uint64_t word, std::size_t count) {
  if (count >= 8) {
    store_pixels(at, word);
  } else {
    for (std::size_t i = 0; i < count; ++i) at[i] = static_cast<uint8_t>(word >> (8 * i));
  }
}

}  // namespace vpc
