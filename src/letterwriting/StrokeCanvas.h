// The screen-sized surface that a finger writes on: it smooths the finger's path, stamps a brush along it and leaves a
// trail of sparkles in the scene that it has been added to.
#pragma once

#include "engine/RenderTexture.h"
#include "shell/Basics.h"

namespace app {

class StrokeCanvas : public RenderTexture {
public:
    /// The dark part of `dotImage` is the brush's shape.
    static Ref<StrokeCanvas> create(const std::string& dotImage, int sparkleZ);

    /// Gets every smoothed point, in order, before its batch is drawn.
    std::function<void(Vec2)> onPoint;
    /// Runs after each batch has been drawn.
    std::function<void()> onBatchDrawn;

    /// Takes an entry of the CrayonColorTable for whatever is drawn from now on.
    void setColor(int crayon);

    /// Leaves a footprint at once.
    void beginStroke(Vec2 point);
    /// Does nothing unless a stroke is under way.
    void moveStroke(Vec2 point);
    /// Points that have not been smoothed yet are dropped.
    void endStroke();
    /// For the rest of the stroke under way.
    void setSparkleInterval(float seconds);
    Vec2 lastTouchPoint() const { return lastTouchPoint_; }

private:
    void setGray(const std::string& dotImage);
    void setParticle();
    void drawsch();
    void drawDot(Vec2 point);
    void drawDots(const std::vector<Vec2>& points);
    void stamp(const std::vector<Vec2>& centres);
    bool isDrawing() const { return isScheduled(&StrokeCanvas::drawsch); }

    /// White where the brush paints, so that a tint gives it any colour.
    Ref<Texture> brushMask_;
    Color strokeColor_ = black;
    int sparkleZ_ = 0;
    std::vector<Vec2> pendingPoints_;
    Vec2 lastTouchPoint_{0};
};

} // namespace app
