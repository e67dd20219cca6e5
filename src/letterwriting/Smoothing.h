// Turns the touch points of a moving finger into a smooth run of points.
#pragma once

#include "engine/Geometry.h"

#include <vector>

namespace app {

/// Gives the quadratic curves through the midpoints of `pendingPoints`, and leaves only the last two of them pending,
/// so that the next pass carries on where this one ended. Two points or fewer give nothing and stay as they are.
std::vector<engine::Vec2> calcSmoothPoints(std::vector<engine::Vec2>& pendingPoints);

} // namespace app
