// Stand-in until the PNG writer lands.
#pragma once
#include <filesystem>

#include "platform/frame.h"

namespace vpc {
void write_png(const Frame& frame, const std::filesystem::path& file);
}
