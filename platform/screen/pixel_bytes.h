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

inline uint64_t load_pixels(const uint8_t* at) {
  uint64_t word = 0;
  std::memcpy(&word, at, sizeof word);
  return word;
}
inline void store_pixels(uint8_t* at, uint64_t word) { std::memcpy(at, &word, sizeof word); }

// How many of the eight bytes differ.
inline int changed_bytes(uint64_t a, uint64_t b) {
  constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
  const uint64_t x = a ^ b;
  // The top bit of each byte set when the byte is not zero.
  const uint64_t nonzero = (((x & kLow7) + kLow7) | x) & ~kLow7;
  // The eight top bits summed into the top byte (no population-count instruction needed).
  return static_cast<int>(((nonzero >> 7) * 0x0101010101010101ULL) >> 56);
}

}  // namespace vpc
