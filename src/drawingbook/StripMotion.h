// How the strip of pages follows a finger, turns a page and comes to rest.
#pragma once

#include "shell/PlatformType.h"

namespace app {

enum StripState : int { stripIdle, stripTouched, stripDragging, stripSettling };

class StripMotion {
public:
    static constexpr int lastPage = 8;

    /// What a lifted finger meant.
    enum class Gesture { none, swipe, tap };

    /// At rest on a page.
    StripMotion(PlatformType platform, int page);

    int page() const { return page_; }
    float stripX() const { return stripX_; }
    /// Where the strip comes to rest for the current page.
    float stripTargetX() const { return restingX(page_); }
    StripState state() const { return state_; }

    /// Heads for a page further on or further back, but not beyond either end.
    void turn(int pages);

    // With the finger's place. The strip follows its x.
    void press(engine::Vec2 point);
    void drag(engine::Vec2 point);
    Gesture release(engine::Vec2 point);
    /// The touch is over and meant nothing.
    void letGo();

    /// One frame of motion.
    void touchAnimated(float seconds);

private:
    float restingX(int page) const { return static_cast<float>(-page * pageWidth_); }
    bool isHeld() const { return state_ == stripTouched || state_ == stripDragging; }
    void followFinger();
    void setAnimate(float seconds);

    int pageWidth_, swipeThreshold_;
    float settleEasing_;
    int page_;
    float stripX_;
    StripState state_ = stripIdle;
    /// The finger's x now, and the x that the strip has followed up to. Only whole points are followed; the rest is
    /// carried over to the next frame, so that a slow finger is not lost at a high frame rate.
    float dragPoint_ = 0, dragLastPoint_ = 0;
    engine::Vec2 pressPoint_{0};
    /// The furthest that the finger has gone from where it came down.
    float farthest_ = 0;
};

} // namespace app
