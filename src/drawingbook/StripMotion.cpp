#include "drawingbook/StripMotion.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace app {
namespace {

constexpr ByPlatform<int> swipeThreshold{.p2048 = 130, .p1136 = 140, .p1024640 = 130, .others = 120};
/// The share of the remaining way that the strip covers in one step.
constexpr ByPlatform<float> settleEasing{.p2048 = 0.18F, .others = 0.15F};
constexpr float settleStepsPerSecond = 60;
/// The share of the finger's motion that the strip follows beyond its ends.
constexpr double edgeResistance = 0.33;
/// A touch is a tap only if the strip is at most this far from rest,
constexpr int tapSlack = 19;
/// and the finger has strayed no further than this from where it came down.
constexpr float tapTravel = 10;

} // namespace

StripMotion::StripMotion(PlatformType platform, int page)
    : pageWidth_(static_cast<int>(designSize(platform).x)), swipeThreshold_(swipeThreshold[platform]),
      settleEasing_(settleEasing[platform]), page_(page), stripX_(restingX(page)) {}

void StripMotion::turn(int pages) {
    page_ = std::clamp(page_ + pages, 0, lastPage);
    state_ = stripSettling;
}

void StripMotion::press(engine::Vec2 point) {
    if (isHeld()) return;
    dragPoint_ = dragLastPoint_ = point.x;
    pressPoint_ = point;
    farthest_ = 0;
    state_ = stripTouched;
}

void StripMotion::drag(engine::Vec2 point) {
    if (!isHeld()) return;
    dragPoint_ = point.x;
    farthest_ = std::max(farthest_, glm::distance(pressPoint_, point));
    state_ = stripDragging;
}

StripMotion::Gesture StripMotion::release(engine::Vec2 point) {
    if (!isHeld()) return Gesture::none;
    farthest_ = std::max(farthest_, glm::distance(pressPoint_, point));
    // In whole points, as a swipe has always been measured.
    const int travel = static_cast<int>(point.x) - static_cast<int>(pressPoint_.x);
    if (std::abs(travel) >= swipeThreshold_) {
        turn(travel < 0 ? 1 : -1);
        return Gesture::swipe;
    }
    letGo();
    const bool atRest = std::abs(static_cast<int>(stripTargetX() - stripX_)) <= tapSlack;
    return atRest && farthest_ <= tapTravel ? Gesture::tap : Gesture::none;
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
    dragLastPoint_ += delta;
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
