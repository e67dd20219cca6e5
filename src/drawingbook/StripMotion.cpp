#include "drawingbook/StripMotion.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

constexpr ByPlatform<int> swipeThreshold{.p2048 = 130, .p1136 = 140, .p1024640 = 130, .others = 120};
/// The share of the remaining way that the strip covers in one step.
constexpr ByPlatform<float> settleEasing{.p2048 = 0.18F, .others = 0.15F};
constexpr float settleStepsPerSecond = 60;
/// The share of the finger's motion that the strip follows beyond its ends.
constexpr double edgeResistance = 0.33;
/// A touch is a tap only if the strip is at most this far from rest.
constexpr int tapSlack = 19;

} // namespace

StripMotion::StripMotion(PlatformType platform, int page)
    : pageWidth_(static_cast<int>(designSize(platform).x)), swipeThreshold_(swipeThreshold[platform]),
      settleEasing_(settleEasing[platform]), page_(page), stripX_(restingX(page)) {}

void StripMotion::turn(int pages) {
    page_ = std::clamp(page_ + pages, 0, lastPage);
    state_ = stripSettling;
}

void StripMotion::press(float x) {
    if (isHeld()) return;
    dragPoint_ = dragLastPoint_ = x;
    dragStartX_ = static_cast<int>(x);
    state_ = stripTouched;
}

void StripMotion::drag(float x) {
    dragPoint_ = x;
    if (state_ == stripTouched) state_ = stripDragging;
}

StripMotion::Gesture StripMotion::release(float x) {
    if (!isHeld()) return Gesture::none;
    const int travel = static_cast<int>(x) - dragStartX_;
    if (std::abs(travel) >= swipeThreshold_) {
        turn(travel < 0 ? 1 : -1);
        return Gesture::swipe;
    }
    letGo();
    return std::abs(static_cast<int>(stripTargetX() - stripX_)) <= tapSlack ? Gesture::tap : Gesture::none;
}

void StripMotion::letGo() {
    if (isHeld()) state_ = stripSettling;
}

void StripMotion::touchAnimated(float seconds) {
    if (state_ == stripDragging) followFinger();
    if (state_ == stripSettling) setAnimate(seconds);
}

void StripMotion::followFinger() {
    const float delta = std::trunc(dragPoint_ - dragLastPoint_);
    dragLastPoint_ = dragPoint_;
    const bool beyondEnds = stripX_ > 0 || stripX_ <= restingX(lastPage);
    stripX_ = static_cast<float>(stripX_ + delta * (beyondEnds ? edgeResistance : 1));
}

void StripMotion::setAnimate(float seconds) {
    const float share = 1 - std::pow(1 - settleEasing_, seconds * settleStepsPerSecond);
    stripX_ += (stripTargetX() - stripX_) * share;
    if (std::abs(stripTargetX() - stripX_) >= 1) return;
    stripX_ = stripTargetX();
    state_ = stripIdle;
}

} // namespace app
