// The tracing activity: ten pages of lines, along which the child draws from dot to dot with a rainbow brush.
#pragma once

#include "letterwriting/StrokeCanvas.h"
#include "shell/Activity.h"
#include "tracing/Balloons.h"
#include "tracing/NoteSeries.h"
#include "tracing/TraceDot.h"
#include "tracing/TracePage.h"

namespace app {

class TRACE : public Activity {
public:
    TRACE() : Activity(sceneTrace, NoteSeries::preloaded()) {}

private:
    /// A layer's tag is its z, and the tags of its children count up from it.
    static constexpr int backZ = 700, canvasZ = 800, frontZ = 900, dotZ = 1000, balloonZ = 1100, thumbnailZ = 1200;
    static constexpr int buttonZ = 1300, particleZ = 1300;
    static constexpr int dotImages = 7;

    // The scene and its pages: TRACE.cpp
    void build() override;
    void displayBackground();
    void displayMainMenu();
    void setMenuSize();
    void setscLayer();
    void setbalLayer();
    void changePage(int number);
    static void moveToHome();
    const TracePage& page() const { return TracePage::numbered(currentPage); }

    // The dots: TraceProgress.cpp
    void displaySequence();
    void offerCurrentDot();
    /// Never on a finished page.
    bool hitsCurrentDot(Vec2 point) const;
    /// The stars burst from the finger, which may be past the dot by now.
    void reachDot(Vec2 finger);
    Particles& setParticle2(Vec2 position);
    int lineCount() const { return static_cast<int>(lines.size()); }

    // Touches and the brush: TraceStroke.cpp
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    /// The page changes under the finger that is down: its stroke ends here, and its lift acts on nothing.
    void letGoOfFinger();
    void setCanvas();
    void setBrush();

    // A finished page: Celebration.cpp
    void isSuccess();
    void dotAction();
    void doLastPong();
    void successAfter();
    void endCelebration();

    Ref<Node> backLayer, frontLayer, dotLayer, thumbnailLayer;
    Ref<Balloons> balloonLayer;
    Ref<StrokeCanvas> canvas;

    int currentPage = 1;
    /// Empty if the page's dot list cannot be used.
    std::vector<std::vector<TraceDot>> lines;
    int currentLine = 0, currentDot = 0;
    bool pageFinished = false;
    /// A touch that began on the page shown, not on a thumbnail, is down.
    bool fingerDown = false;
    NoteSeries notes;
    /// The dots that the celebration has yet to sweep, the next one last.
    std::vector<TraceDot> unswept;

    // These run on from page to page.
    int dotImageIndex = 1, brushStep = 0;
};

} // namespace app
