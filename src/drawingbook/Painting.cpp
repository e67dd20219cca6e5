// The life of a stroke in the drawing book, its sparkle, and the eraser.
#include "drawingbook/DrawingBook.h"
#include "drawingbook/DrawingColorTable.h"
#include "letterwriting/Smoothing.h"
#include "letterwriting/StarBurst.h"

namespace app {
namespace {

constexpr float stampInterval = 0.02F, sparkleInterval = 0.026F, bakeDelay = 0.05F;
/// A finger that has moved no further than this adds no point.
constexpr float leastMove = 1.5F;
constexpr int sparkleZ = 1700;

} // namespace

void DrawingBook::setCanvas() {
    canvas.addTo(*this);
    canvas.setSampling(pen().tool);
}

void DrawingBook::setDotSize(int size) {
    const DotSize& dot = DotSize::of(size);
    const auto image = [&](std::string_view stem) {
        // The file name carries the diameter, so a radius of 8 asks for dotgray16.png. A picture
        // that can't be had becomes an empty Image.
        return assets().image(fmt::format("{}{}.png", stem, 2 * dot.radius)).value_or(Image());
    };
    dotBuffers = DotBuffers(dot, currentPlatform(), image("dotgray"), image("dotcrayon"));
}

// Built anew for each use, so a change of tool, colour or size shows in the next marks of a
// running stroke. It refers to dotBuffers, not to a copy, so it must not outlive the book.
Pen DrawingBook::pen() const {
    return {Tool{static_cast<int>(status().drawTool)}, DrawingColorTable[colorIndex], dotBuffers};
}

RegionId DrawingBook::regionAt(Vec2 location) const {
    const glm::ivec2 pixel = canvas.toPixels(location);
    return regionMap.at(pixel.x, pixel.y);
}

void DrawingBook::startStroke(Vec2 location) {
    const RegionId region = regionAt(location);
    // A crayon stroke is baked a moment after it ends, and while that is still scheduled no new
    // stroke may start.
    if (region == outlineRegion || isScheduled(&DrawingBook::makeBackAndRenderClear)) return;
    changed = unsaved = true;
    fingerPoint = location;
    strokePoints = {location, location};
    stroke.emplace(regionMap, region);
    canvas.draw(stroke->drawDot(pen(), canvas.toPixels(location)), pen().tool);
    schedule(&DrawingBook::setParticle, sparkleInterval);
    schedule(&DrawingBook::drawsch, stampInterval);
}

void DrawingBook::continueStroke(Vec2 location) {
    if (!stroke) return;
    fingerPoint = location;
    // The distance runs from the last kept point, not from the last touch, so a slow finger still
    // gets on: two moves of 1 in a line make 2, which is over the limit.
    if (glm::distance(strokePoints.back(), location) > leastMove) strokePoints.push_back(location);
}

void DrawingBook::endStroke() {
    if (!stroke) return;
    // drawsch uses the stroke without checking for it, so its schedule has to stop wherever the
    // stroke is dropped.
    stroke.reset();
    unschedule(&DrawingBook::setParticle);
    unschedule(&DrawingBook::drawsch);
    if (pen().tool == toolCrayon) scheduleOnce(&DrawingBook::makeBackAndRenderClear, bakeDelay);
}

void DrawingBook::drawsch() {
    auto points = calcSmoothPoints(strokePoints);
    for (Vec2& point : points) point = canvas.toPixels(point);
    canvas.draw(stroke->drawDots(pen(), points), pen().tool);
}

void DrawingBook::setParticle() {
    // A place beyond the map's edges counts as outline too, so it gives no stars.
    if (regionAt(fingerPoint) == outlineRegion) return;
    auto& stars = add(Particles::create(tabletVariant("star3", ".plist"), fingerPoint), sparkleZ)->settings;
    if (currentPlatform() != platform2048) {
        stars.startSize = 30;
        stars.startSizeVariance = 10;
    }
    tintStars(stars, pen().color, 0.5F);
}

void DrawingBook::makeBackAndRenderClear() {
    canvas.bakeCrayon();
}

void DrawingBook::doErase() {
    playButtonSound();
    changed = unsaved = true;
    canvas.clear();
}

} // namespace app
