/*
 * Turns the points of one stroke into patches of paint that stay inside the region it belongs to.
 * drawDot makes a single mark and drawDots a run of them; both create a patch cut to the map and
 * let stamp fill it, and the caller puts the patch on the canvas. For the crayon, a stroke
 * remembers its last mark and the strongest ink laid on each pixel, so its calls build on one
 * another. Brush and spray carry nothing over from call to call.
 */
#include "drawingbook/PaintStroke.h"

#include "engine/Random.h"

namespace app {
namespace {

using engine::Vec2;
using glm::ivec2;

constexpr int brushSpacing = 5;

/// The mark of a tool along a stroke.
const Footprint& toolFootprint(const Pen& pen) {
    return pen.tool == toolBrush    ? pen.dots.discMask
           : pen.tool == toolCrayon ? pen.dots.crayonAlpha
                                    : pen.dots.sprayPattern;
}

/// The crayon's varies from point to point, so that its grain never forms a pattern.
int spacingOf(const Pen& pen) {
    if (pen.tool == toolCrayon) return engine::randomBelow(pen.dots.crayonSpacingRange) + pen.dots.crayonSpacingMin;
    return pen.tool == toolBrush ? brushSpacing : pen.dots.spraySpacing;
}

// Measures the larger of the two axis distances, so the area kept free is a square. The limit
// itself counts as within: at spacing 5, a point 5 away gets no mark, but one 6 away does.
bool isWithin(Vec2 point, Vec2 other, int spacing) {
    const Vec2 apart = glm::abs(point - other);
    return std::max(apart.x, apart.y) <= static_cast<float>(spacing);
}

} // namespace

// One ink entry for each pixel of the square map, so every new stroke starts its own count.
PaintStroke::PaintStroke(const RegionMap& map, RegionId region)
    : map_(map), strokeRegion_(region), strokeAlpha_(static_cast<std::size_t>(map.size()) * map.size()) {}

Patch PaintStroke::drawDot(const Pen& pen, Vec2 point) {
    const Footprint& footprint = pen.tool == toolSpray ? pen.dots.sprayDisc : toolFootprint(pen);
    const ivec2 topLeft = ivec2(point) - footprint.radius();
    Patch patch = emptyPatch(topLeft, ivec2(footprint.diameter()));
    stamp(patch, pen, footprint, topLeft);
    // Lets the next drawDots keep its distance from this first mark.
    if (pen.tool == toolCrayon) lastCrayonPoint_ = glm::trunc(point);
    return patch;
}

Patch PaintStroke::drawDots(const Pen& pen, std::span<const Vec2> points) {
    if (points.size() < 2) return {};
    const Footprint& footprint = toolFootprint(pen);
    const auto radius = static_cast<float>(footprint.radius());

    Vec2 low = points[1], high = low;
    for (const Vec2 point : points.subspan(1)) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // Room for a whole footprint around the outermost points: for x from 100 to 130 at radius 20,
    // the patch starts at 80 and is 30 + 41 = 71 wide.
    Patch patch = emptyPatch(low - radius, ivec2(high) - ivec2(low) + footprint.diameter());

    std::optional<Vec2> lastOfBatch;
    // The crayon measures from the last mark of the whole stroke, the other tools only from marks
    // of this batch, so their first point is always stamped.
    auto& last = pen.tool == toolCrayon ? lastCrayonPoint_ : lastOfBatch;
    for (const Vec2 point : points) {
        const Vec2 centre(point.x, std::trunc(point.y));
        if (const int spacing = spacingOf(pen); last && isWithin(centre, *last, spacing)) continue;
        last = centre;
        stamp(patch, pen, footprint, centre - radius);
    }
    return patch;
}

// Both corners are clamped, so a patch shrinks at the edge: a left side of -10 and a width of 41
// leave the columns 0 to 30. Entirely off the map, it is empty.
Patch PaintStroke::emptyPatch(ivec2 topLeft, ivec2 size) const {
    const ivec2 low = glm::clamp(topLeft, 0, map_.size()), high = glm::clamp(topLeft + size, 0, map_.size());
    return {low, engine::Image(high.x - low.x, high.y - low.y)};
}

void PaintStroke::stamp(Patch& patch, const Pen& pen, const Footprint& footprint, ivec2 topLeft) {
    // Only the overlap with the patch is visited. As the patch lies within the map, this also
    // keeps the lookups in the map and in the stroke's ink in range.
    const ivec2 low = glm::max(topLeft, patch.topLeft);
    const ivec2 high =
        glm::min(topLeft + footprint.diameter(), patch.topLeft + ivec2(patch.image.width(), patch.image.height()));
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) {
            const std::uint8_t ink = footprint.at(x - topLeft.x, y - topLeft.y);
            if (ink == 0 || map_.at(x, y) != strokeRegion_) continue;
            if (pen.tool == toolCrayon) {
                // Only stronger ink gets through: after 120, a mark of 100 or another 120 is
                // skipped and 200 is written. Going over the same spot again therefore does not
                // pile up ink within a stroke.
                auto& most = strokeAlpha_[y * map_.size() + x];
                if (ink <= most) continue;
                most = ink;
            }
            patch.image.at(x - patch.topLeft.x, y - patch.topLeft.y) = {pen.color.r, pen.color.g, pen.color.b, ink};
            patch.hasPaint = true;
        }
    }
}

} // namespace app
