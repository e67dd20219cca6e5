// The drawings' <icon>, from the packaged pictures, and <label>, in the app's font.
#pragma once

#include "bake/core/Studio.h"

namespace bake {

void defineIconsAndLabels(Studio& studio, const std::filesystem::path& fontFile);

} // namespace bake
