/*
 * Turns touches into crayon strokes and feeds the points they draw to the dot sequence. A touch
 * goes first to the thumbnails, then to the current dot, and begins a stroke if the page is still
 * unfinished. While a stroke is drawn, the canvas reports its points through onPoint, which can
 * reach further dots.
 */
#include "tracing/TRACE.h"

#include "letterwriting/CrayonColorTable.h"

#include <utility>

namespace app {
namespace {

/// The trail thickens once the stroke has drawn through a dot.
constexpr float denseSparkleInterval = 0.01F;

} // namespace

void TRACE::setCanvas() {
    canvas = add(StrokeCanvas::create("dotgray70.png", particleZ), canvasZ, canvasZ);
    canvas->onPoint = [this](Vec2 point) {
        if (!hitsCurrentDot(point)) return;
        reachDot(canvas->lastTouchPoint());
        // Tested after reachDot, which may just have finished the page.
        if (!pageFinished) canvas->setSparkleInterval(denseSparkleInterval);
    };
}

void TRACE::setBrush() {
    brushStep = brushStep % CrayonColorTable::count + 1;
    canvas->setColor(brushStep);
}

bool TRACE::onTouchBegan(const Touch& touch) {
    if (!isFirstFinger(touch)) return false;
    for (int number = 1; number <= TracePage::count; ++number) {
        if (!thumbnailLayer->child(thumbnailZ + number)->isAt(touch.location)) continue;
        if (number != currentPage) changePage(number);
        return true;
    }
    if (pageFinished) return true;

    fingerDown = true;
    balloonLayer->balAni(touch.location);
    // A tap can reach the last dot by itself, hence the second test of pageFinished before a
    // stroke begins.
    if (hitsCurrentDot(touch.location)) reachDot(touch.location);
    if (pageFinished) return true;

    setBrush();
    canvas->beginStroke(touch.location);
    return true;
}

void TRACE::onTouchMoved(const Touch& touch) {
    if (fingerDown) canvas->moveStroke(touch.location);
}

void TRACE::onTouchEnded(const Touch& touch) {
    canvas->endStroke();
    // The exchange comes first so that the flag is cleared on a finished page too.
    if (std::exchange(fingerDown, false) && !pageFinished) balloonLayer->balAni2(touch.location);
}

void TRACE::onTouchCancelled(const Touch& /*touch*/) {
    letGoOfFinger();
}

void TRACE::letGoOfFinger() {
    fingerDown = false;
    canvas->endStroke();
}

} // namespace app
