// One stroke on a colouring page: it turns points into patches of paint that keep to the region where it began.
// Points are in canvas pixels, from the top left corner.
#pragma once

#include "drawingbook/DotBuffers.h"
#include "drawingbook/RegionMap.h"

namespace app {

/// What the child has chosen. It can change in the middle of a stroke.
struct Pen {
    Tool tool;
    engine::Color color;
    const DotBuffers& dots;
};

/// Paint for a rectangle of the canvas, pixel for pixel, with straight alpha.
struct Patch {
    glm::ivec2 topLeft{0};
    engine::Image image;
    bool hasPaint = false;
};

class PaintStroke {
public:
    /// The map must outlive the stroke.
    PaintStroke(const RegionMap& map, RegionId region);

    /// The mark where the finger comes down.
    Patch drawDot(const Pen& pen, engine::Vec2 point);
    /// Marks along smoothed points, as far apart as the tool wants them. The first point repeats the last one before.
    Patch drawDots(const Pen& pen, std::span<const engine::Vec2> points);

private:
    Patch emptyPatch(glm::ivec2 topLeft, glm::ivec2 size) const;
    void stamp(Patch& patch, const Pen& pen, const Footprint& footprint, glm::ivec2 topLeft);

    const RegionMap& map_;
    RegionId strokeRegion_;
    /// The most ink that the crayon has given each pixel. Only more than that counts, so rubbing keeps the grain.
    std::vector<std::uint8_t> strokeAlpha_;
    std::optional<engine::Vec2> lastCrayonPoint_;
};

} // namespace app
