/*
 * Follows a finger through numbered boxes by counting those passed, which makes the count the
 * index of the box expected next. A wrong order sticks for the life of the judge.
 */
#include "letterwriting/StrokeJudge.h"

namespace app {

void StrokeJudge::strokeStart(engine::Vec2 point) {
    passExpectedCheckpoint(point);
}

void StrokeJudge::strokePoint(engine::Vec2 point) {
    // A later box wins over the expected one, so that a scribble across both fails.
    if (hitsLaterCheckpoint(point)) wrongOrder_ = true;
    if (wrongOrder_) return;
    passExpectedCheckpoint(point);
    complete_ = !boxes_.empty() && passed_ == boxes_.size();
}

StrokeJudge::Verdict StrokeJudge::touchEnd(engine::Vec2 point) {
    if (wrongOrder_) return Verdict::none;
    // The lifting point counts like any other. A single box touched by strokeStart is also
    // completed here.
    strokePoint(point);
    if (wrongOrder_) return Verdict::failure;
    return complete_ ? Verdict::success : Verdict::none;
}

bool StrokeJudge::hitsLaterCheckpoint(engine::Vec2 point) const {
    // Boxes already passed are not tested, so a stroke may cross them again.
    for (auto i = passed_ + 1; i < boxes_.size(); ++i)
        if (boxes_[i].contains(point)) return true;
    return false;
}

void StrokeJudge::passExpectedCheckpoint(engine::Vec2 point) {
    if (passed_ < boxes_.size() && boxes_[passed_].contains(point)) ++passed_;
}

} // namespace app
