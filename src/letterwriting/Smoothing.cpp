/*
 * Joins touch points with quadratic curves that run from midpoint to midpoint and use the touch
 * point between as control.
 */
#include "letterwriting/Smoothing.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

using engine::Vec2;

constexpr float segmentLength = 2;
constexpr float fewestSegments = 32;
constexpr float mostSegments = 128;

void appendCurve(std::vector<Vec2>& points, Vec2 from, Vec2 control, Vec2 to) {
    // One segment for every 2 units, within limits: ends 100 apart give 50 segments, 10 apart give
    // 32 and 1000 apart give 128.
    const int segments =
        static_cast<int>(std::clamp(std::floor(glm::distance(from, to) / segmentLength), fewestSegments, mostSegments));
    const auto step = static_cast<float>(1.0 / segments);
    float t = 0;
    for (int i = 0; i < segments; ++i, t += step) {
        const float rest = 1 - t;
        points.push_back(from * (rest * rest) + control * (2 * rest * t) + to * (t * t));
    }
    // The exact end is added by itself, as the summed t may miss 1 by a rounding error.
    points.push_back(to);
}

} // namespace

std::vector<Vec2> calcSmoothPoints(std::vector<Vec2>& pendingPoints) {
    std::vector<Vec2> smoothed;
    if (pendingPoints.size() <= 2) return smoothed;
    for (std::size_t i = 2; i < pendingPoints.size(); ++i) {
        const Vec2 corner = pendingPoints[i - 1];
        // (0,0), (10,0), (10,10) give a curve from (5,0) to (10,5), pulled towards (10,0).
        appendCurve(smoothed, (pendingPoints[i - 2] + corner) * 0.5f, corner, (corner + pendingPoints[i]) * 0.5f);
    }
    pendingPoints.erase(pendingPoints.begin(), pendingPoints.end() - 2);
    return smoothed;
}

} // namespace app
