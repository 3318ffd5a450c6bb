// The data files of a game directory, built from their sources: pure functions, no files.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "assets/tool/xpm.h"

namespace assets {

inline constexpr int kBoardColumns = 196;
inline constexpr int kBoardRows = 33;

// The rows of a board file: its lines without their line ends (CR LF or LF).
std::vector<std::string> board_rows(const std::string& file_text);

// A picture file: the memory image of the picture captured in its mode (16 or 256 colours).
std::vector<uint8_t> picture_file(const Picture& picture);

// The overview map's background: 338 x 42 pixels, board cell (c, r) at (2c - 2, r - 1).
Picture overview_picture(const std::vector<std::string>& rows);
// The key legend's board picture: the whole board at two pixels a cell, framed.
Picture legend_picture(const std::vector<std::string>& rows);
// Colour of a cell code on both maps.
int map_colour(char code);

// A block picture file: records of 41 bytes; records 1 and 2 blank, then one record for
// each source line (picture rows 3 onwards), 40 colour characters and a line end.
std::vector<uint8_t> block_picture_file(const std::vector<std::string>& lines);

}  // namespace assets
