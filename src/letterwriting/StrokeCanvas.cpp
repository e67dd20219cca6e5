#include "letterwriting/StrokeCanvas.h"

#include "letterwriting/CrayonColorTable.h"
#include "letterwriting/Smoothing.h"
#include "letterwriting/StrokeSparkle.h"

namespace app {
namespace {

constexpr float tick = 0.02F;
constexpr int maskThreshold = 100;
/// A finger that has moved no farther than this is taken to be still.
constexpr float leastMove = 1.5F;
/// Within a batch, a footprint lies more than this from the one before, across or up.
constexpr float footprintGap = 20;

} // namespace

Ref<StrokeCanvas> StrokeCanvas::create(const std::string& dotImage, int sparkleZ) {
    auto canvas = std::make_shared<StrokeCanvas>();
    const glm::ivec2 pixels = designSize();
    canvas->show(std::make_shared<Texture>(pixels.x, pixels.y, nullptr));
    canvas->clear();
    canvas->position = designSize() / 2.0F;
    canvas->sparkleZ_ = sparkleZ;
    canvas->setGray(dotImage);
    return canvas;
}

void StrokeCanvas::setGray(const std::string& dotImage) {
    auto dot = assets().image(dotImage);
    if (!dot) return;
    for (Color& pixel : dot->pixels()) pixel = 255 - pixel.r > maskThreshold ? white : transparent;
    brushMask_ = Texture::createRaw(*dot);
}

void StrokeCanvas::setColor(int crayon) {
    strokeColor_ = CrayonColorTable::entry(crayon);
}

void StrokeCanvas::beginStroke(Vec2 point) {
    lastTouchPoint_ = point;
    // Twice, so that the first curve starts at the point itself.
    pendingPoints_ = {point, point};
    drawDot(point);
    schedule(&StrokeCanvas::setParticle, tick);
    schedule(&StrokeCanvas::drawsch, tick);
}

void StrokeCanvas::moveStroke(Vec2 point) {
    if (!isDrawing() || glm::distance(point, lastTouchPoint_) <= leastMove) return;
    pendingPoints_.push_back(point);
    lastTouchPoint_ = point;
}

void StrokeCanvas::endStroke() {
    unschedule(&StrokeCanvas::drawsch);
    unschedule(&StrokeCanvas::setParticle);
}

void StrokeCanvas::setSparkleInterval(float seconds) {
    if (isDrawing()) schedule(&StrokeCanvas::setParticle, seconds);
}

void StrokeCanvas::setParticle() {
    StrokeSparkle::addTo(*parent(), lastTouchPoint_, sparkleZ_);
}

void StrokeCanvas::drawsch() {
    if (const auto points = calcSmoothPoints(pendingPoints_); points.size() > 1) drawDots(points);
}

void StrokeCanvas::drawDot(Vec2 point) {
    stamp({glm::trunc(point)});
}

void StrokeCanvas::drawDots(const std::vector<Vec2>& points) {
    std::vector<Vec2> centres;
    for (const Vec2 point : points) {
        if (onPoint) onPoint(point);
        // A footprint stands on a whole row of the canvas, counted down from its top edge; as y runs up, the
        // point's y is rounded up to reach it.
        const Vec2 centre(point.x, std::ceil(point.y));
        const Vec2 gap = centres.empty() ? Vec2(0) : glm::abs(centre - centres.back());
        if (centres.empty() || std::max(gap.x, gap.y) > footprintGap) centres.push_back(centre);
    }
    stamp(centres);
    if (onBatchDrawn) onBatchDrawn();
}

void StrokeCanvas::stamp(const std::vector<Vec2>& centres) {
    if (!brushMask_) return;
    const Rect brush = Rect::between(Vec2(0), brushMask_->size());
    renderer().paintTexture(*texture(), [&] {
        for (const Vec2 centre : centres) {
            // On whole pixels, so that the ink is opaque to its edge.
            const Vec2 corner = glm::floor(centre - brush.centre());
            const auto corners = Transform{}.corners(Rect::between(corner, corner + brush.size()));
            renderer().draw(*brushMask_, {corners, brush, strokeColor_});
        }
    });
}

} // namespace app
