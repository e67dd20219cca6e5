// The words of the drawing book's pictures, two for each letter of the English alphabet.
#pragma once

#include "shell/Language.h"

#include <string_view>

namespace app::PictureWordTable {

inline constexpr int pictureCount = 52;

/// The label of a picture, numbered from 1, in UTF-8.
std::string_view word(int picture, Language language);

} // namespace app::PictureWordTable
