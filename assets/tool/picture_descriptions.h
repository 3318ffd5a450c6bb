// What each picture of the games shows, in a few words, for the labels of the contact sheets.
#pragma once

#include <string>
#include <string_view>

namespace assets {

// The description of the picture file named `stem` (without its extension); "" for a name
// the games do not use.
std::string picture_description(std::string_view stem);

}  // namespace assets
