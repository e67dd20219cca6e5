// Reads the *.tune files, whose notation content/README.md describes.
#pragma once

#include "bake/sound/Score.h"

#include <string_view>

namespace bake {

/// Throws with the number of the line that is wrong.
Score readTune(std::string_view text);

} // namespace bake
