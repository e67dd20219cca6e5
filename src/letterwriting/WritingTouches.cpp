// Where the touches of a writing scene go, and how its strokes are judged.
#include "letterwriting/WritingScene.h"

#include <utility>

namespace app {

// Also guarantees that `checkpointLayer_` is not null, on which the callers rely when they use its
// judge.
bool WritingScene::takesStrokes() const {
    return writingEnabled && checkpointLayer_ && !crayonOpen() && !popupOpen();
}

void WritingScene::letGoOfFinger() {
    finger_ = Finger::none;
    canvas_->endStroke();
}

bool WritingScene::onTouchBegan(const Touch& touch) {
    if (!isFirstFinger(touch)) return false;
    finger_ = Finger::tap;
    if (takesStrokes() && !isAside(touch.location)) {
        finger_ = Finger::stroke;
        canvas_->beginStroke(touch.location);
        checkpointLayer_->judge.strokeStart(touch.location);
    }
    return true;
}

void WritingScene::onTouchMoved(const Touch& touch) {
    if (finger_ == Finger::stroke) canvas_->moveStroke(touch.location);
}

void WritingScene::onTouchEnded(const Touch& touch) {
    // Cleared before anything is answered, since the answer may change the page. A finger that was
    // let go reads as `none` here, and its lift does nothing.
    const Finger finger = std::exchange(finger_, Finger::none);
    canvas_->endStroke();
    if (finger == Finger::none || popupOpen()) return;
    if (crayonOpen())
        crayonLayer_->tap(touch.location);
    else if (!takesStrokes())
        tapPage(touch.location);
    else if (!checkpointLayer_->judge.complete() && isAside(touch.location))
        tapAside(touch.location);
    // Only a touch that drew is judged.
    else if (finger == Finger::stroke)
        judgeTouchEnd(touch.location);
}

void WritingScene::onTouchCancelled(const Touch& /*touch*/) {
    letGoOfFinger();
}

void WritingScene::judgePoint(Vec2 point) {
    // While a verdict is showing, points no longer count towards the checkpoints.
    if (!resultShown_) checkpointLayer_->judge.strokePoint(point);
}

void WritingScene::judgeBatch() {
    // `resultShown_` keeps the same wrong order from failing again with the next batch.
    if (resultShown_ || !checkpointLayer_->judge.wrongOrder()) return;
    isFailure();
    // `finger_` is still `stroke`, so the lift is judged too, but `isFailure` and `isSuccess`
    // ignore a second verdict.
    canvas_->endStroke();
}

void WritingScene::judgeTouchEnd(Vec2 location) {
    switch (checkpointLayer_->judge.touchEnd(location)) {
    case StrokeJudge::Verdict::success: return isSuccess();
    case StrokeJudge::Verdict::failure: return isFailure();
    case StrokeJudge::Verdict::none: return;
    }
}

} // namespace app
