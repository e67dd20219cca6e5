// Judges whether strokes pass through the checkpoints of a letter or a number in their order.
#pragma once

#include "engine/Geometry.h"

#include <vector>

namespace app {

class StrokeJudge {
public:
    enum class Verdict { none, success, failure };

    /// With no checkpoints there is never a verdict.
    StrokeJudge() = default;
    /// `boxes` are those of checkpoints 1, 2, 3 and so on.
    explicit StrokeJudge(std::vector<engine::Rect> boxes) : boxes_(std::move(boxes)) {}

    /// Where the finger comes down: passes the expected checkpoint, and can neither fail nor complete.
    void strokeStart(engine::Vec2 point);
    /// Each smoothed point. Success waits for `touchEnd`; the caller answers `wrongOrder` after drawing the batch.
    void strokePoint(engine::Vec2 point);
    /// Where the finger lifts. A wrong order that was found earlier is not reported again.
    Verdict touchEnd(engine::Vec2 point);

    /// The number of the checkpoint expected next, from 1.
    int nextCheckpoint() const { return static_cast<int>(passed_) + 1; }
    int lastCheckpoint() const { return static_cast<int>(boxes_.size()); }
    /// Every checkpoint has been passed in order.
    bool complete() const { return complete_; }
    /// A later checkpoint was reached before the expected one.
    bool wrongOrder() const { return wrongOrder_; }

private:
    bool hitsLaterCheckpoint(engine::Vec2 point) const;
    void passExpectedCheckpoint(engine::Vec2 point);

    std::vector<engine::Rect> boxes_;
    std::size_t passed_ = 0;
    bool complete_ = false;
    bool wrongOrder_ = false;
};

} // namespace app
