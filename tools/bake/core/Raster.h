// From SVG to pixels.
#pragma once

#include "engine/Image.h"

#include <string_view>

namespace bake {

/// The image has the size that the SVG's width and height give.
engine::Image rasterise(std::string_view svg);

} // namespace bake
