// Screenshots: a Frame as an indexed-colour PNG of the frame's own pixel size.
#pragma once
#include <filesystem>

#include "platform/screen/frame.h"

namespace vpc {

// Writes the frame with its palette (entries up to the highest colour number used), 8-bit indices.
// A file that cannot be written: "Path not found".
void write_png(const Frame& frame, const std::filesystem::path& path);

}  // namespace vpc
