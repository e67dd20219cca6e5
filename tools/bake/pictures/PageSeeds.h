// Finding the areas of a colouring page, and writing the list from which the app labels them.
#pragma once

#include "drawingbook/RegionMap.h"

#include <string>

namespace bake {

/// A seed for each closed area, as far from the lines as can be, so that it is still inside on a smaller canvas.
/// Specks too small for that are filled with the outline colour.
app::RegionSeedList seedAreas(engine::Image& page);

std::string toPropertyList(const app::RegionSeedList& seeds);

} // namespace bake
