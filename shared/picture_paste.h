// The picture loader of edition 7.2 and the library: a picture file read into a buffer of a
// given size, then pasted with one of the five put actions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace shared {

// Loads `file` into a buffer of `words` 16-bit words and pastes it at (x, y) with put action
// TIPO 1..5 (pset, preset, or, xor, and); any other TIPO only loads. A block larger than its
// buffer is never pasted from beyond the buffer: that is an illegal function call.
void load_and_paste(int x, int y, std::size_t words, int16_t TIPO_i, const std::string& file);

}  // namespace shared
